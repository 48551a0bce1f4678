import cardhall.host.Store;
import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;

/** The desktop's stored values against damage and sudden death. Run with -ea and the name of a case. */
public final class StoreTest {
    private static final String BULK = "豆".repeat(20_000);

    public static void main(String[] arguments) throws Exception {
        if (arguments[0].equals("countForever")) countForever(Path.of(arguments[1]));
        Path folder = Files.createTempDirectory("cardhall-");
        try {
            StoreTest.class.getDeclaredMethod(arguments[0], Path.class).invoke(null, folder.resolve("store"));
        } finally {
            for (File file : folder.toFile().listFiles()) file.delete();
            Files.delete(folder);
        }
    }

    static void aDamagedFileIsSetAside(Path file) throws Exception {
        String[] damaged = {"", "a=1\nb=", "a=1\nb=end\n", "a=1\nb\nend\n", "a=%zz\nend\n"};
        for (String content : damaged) {
            Files.writeString(file, content);
            Store store = new Store(file);
            assert store.get("a") == null : content;
            store.put("b", "2");
            assert new Store(file).getInt("b") == 2;
        }
        for (int at = 0; at < damaged.length; ++at) {
            assert Files.readString(Path.of(file + ".damaged-" + (at + 1))).equals(damaged[at]);
        }
    }

    static void beingKilledWhileStoringLosesNoEarlierValue(Path file) throws Exception {
        new Store(file).put("bulk", BULK);
        String java = ProcessHandle.current().info().command().get();
        String classes = System.getProperty("java.class.path");
        for (int round = 0; round < 12; ++round) {
            Process writer = new ProcessBuilder(java, "-cp", classes, "StoreTest", "countForever", "" + file).start();
            var counts = new BufferedReader(new InputStreamReader(writer.getInputStream()));
            int confirmed = Integer.parseInt(counts.readLine());
            Thread.sleep(round * 3);
            writer.destroyForcibly().waitFor();

            Store store = new Store(file);
            assert BULK.equals(store.get("bulk")) && store.getInt("count") >= confirmed : "round " + round;
        }
        assert PosixFilePermissions.toString(Files.getPosixFilePermissions(file)).equals("rw-------");
    }

    private static void countForever(Path file) throws Exception {
        Store store = new Store(file);
        for (int count = store.getInt("count") + 1; !System.out.checkError(); ++count) {
            store.put("count", Integer.toString(count));
            System.out.println(count);
        }
        System.exit(0);
    }
}
