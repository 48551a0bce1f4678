package cardhall.host;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** The launcher's command line. */
public final class Options {
    private static final String USAGE = "usage: cardhall --data DIR --server HOST:PORT [--practice URL]";

    private final Path packageFolder;
    private final Path data;
    private final String[] server;
    private final String practice;

    /** Throws an IllegalArgumentException whose message is the usage line. */
    public Options(String... arguments) {
        Map<String, String> given = new HashMap<>();
        for (int at = 0; at + 1 < arguments.length; at += 2) given.put(arguments[at], arguments[at + 1]);
        packageFolder = Path.of(take(given, "--package")).toAbsolutePath().normalize();
        data = Path.of(take(given, "--data")).toAbsolutePath();
        server = take(given, "--server").split(":");
        practice = given.remove("--practice");
        boolean leftOver = !given.isEmpty() || arguments.length % 2 != 0;
        if (leftOver || server.length != 2) throw new IllegalArgumentException(USAGE);
    }

    private static String take(Map<String, String> given, String name) {
        if (!given.containsKey(name)) throw new IllegalArgumentException(USAGE);
        return given.remove(name);
    }

    /** The built pictures, sounds and layouts. */
    public Path packageFolder() {
        return packageFolder;
    }

    /** The writable folder, which also holds the stored values. */
    public Path data() {
        return data;
    }

    public String serverHost() {
        return server[0];
    }

    public String serverPort() {
        return server[1];
    }

    /** The practice server's HTTP address; null when the server is a real one. */
    public String practice() {
        return practice;
    }
}
