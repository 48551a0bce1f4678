package cardhall.host;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.StandardOpenOption.CREATE_NEW;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/**
 * The values kept between runs, in one file that only its owner can read: a URL-encoded "key=value" line for each,
 * then the line "end". A change writes a new file and renames it over the old one, so being killed at any moment
 * leaves one or the other.
 */
public final class Store {
    private static final String END = "end\n";

    private final Path file;
    private final Map<String, String> values = new TreeMap<>();

    /** A damaged file is set aside and the store starts empty. */
    public Store(Path file) throws IOException {
        this.file = file;
        Files.createDirectories(file.toAbsolutePath().getParent(),
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
        if (Files.exists(file) && !parse(new String(Files.readAllBytes(file), ISO_8859_1))) setAside();
    }

    /** Null for an absent key. */
    public synchronized String get(String key) {
        return values.get(key);
    }

    /** 0 for an absent key or a value that is no number. */
    public synchronized int getInt(String key) {
        try {
            return Integer.parseInt(values.getOrDefault(key, "0"));
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }

    public synchronized void put(String key, String value) {
        if (!value.equals(values.put(key, value))) save();
    }

    public synchronized void remove(String key) {
        if (values.remove(key) != null) save();
    }

    private boolean parse(String content) {
        if (!content.equals(END) && !content.endsWith("\n" + END)) return false;
        String[] lines = content.split("\n");
        try {
            for (int at = 0; at < lines.length - 1; ++at) {
                String[] entry = lines[at].split("=", -1);
                if (entry.length != 2) return false;
                values.put(URLDecoder.decode(entry[0], UTF_8), URLDecoder.decode(entry[1], UTF_8));
            }
            return true;
        } catch (IllegalArgumentException brokenEscape) {
            return false;
        }
    }

    private void setAside() throws IOException {
        values.clear();
        int number = 1;
        while (Files.exists(sibling(".damaged-" + number))) ++number;
        Path aside = Files.move(file, sibling(".damaged-" + number));
        Console.say("The stored values were damaged and have been moved to " + aside);
    }

    private void save() {
        var content = new StringBuilder();
        for (Map.Entry<String, String> entry : values.entrySet()) {
            content.append(URLEncoder.encode(entry.getKey(), UTF_8)).append('=');
            content.append(URLEncoder.encode(entry.getValue(), UTF_8)).append('\n');
        }
        try {
            replaceFile(UTF_8.encode(content + END));
        } catch (IOException failure) {
            Console.say("Cannot save the stored values: " + failure);
        }
    }

    private void replaceFile(ByteBuffer content) throws IOException {
        Path draft = sibling(".draft");
        Files.deleteIfExists(draft);
        var ownerOnly = PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------"));
        try (var channel = FileChannel.open(draft, Set.of(CREATE_NEW, WRITE), ownerOnly)) {
            while (content.hasRemaining()) channel.write(content);
            channel.force(false);
        }
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
    }

    private Path sibling(String suffix) {
        return file.resolveSibling(file.getFileName() + suffix);
    }
}
