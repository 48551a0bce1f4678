package cardhall.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** Lets the player choose a picture in the desktop's own file dialog. */
public final class PhotoPicker {
    private static final String PICTURES = "*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG";
    private static final String[][] DIALOGS = {
        {"zenity", "--file-selection", "--file-filter=" + PICTURES},
        {"kdialog", "--getopenfilename", ".", PICTURES},
    };

    private final Reports reports;
    private volatile boolean choosing;
    private volatile String picked;

    public PhotoPicker(Reports reports) {
        this.reports = reports;
    }

    /** The copy of the last picture chosen; null before the first. */
    public String picked() {
        return picked;
    }

    /** Copies the chosen picture to {@code target} and reports it. A cancelled dialog reports nothing. */
    public void pick(Path target) {
        if (choosing) return;
        choosing = true;
        Background.run(() -> {
            try {
                String source = choose();
                if (source.isEmpty()) return;
                Files.copy(Path.of(source), target, StandardCopyOption.REPLACE_EXISTING);
                picked = target.toString();
                reports.report(Reports.PHOTO, Reports.SUCCEEDED);
            } catch (IOException | InvalidPathException failure) {
                Console.say("The picture could not be read: " + failure.getMessage());
            } finally {
                choosing = false;
            }
        });
    }

    private static String choose() throws IOException {
        for (String[] command : DIALOGS) {
            Process dialog;
            try {
                dialog = new ProcessBuilder(command).redirectError(Redirect.DISCARD).start();
            } catch (IOException notInstalled) {
                continue;
            }
            return new String(dialog.getInputStream().readAllBytes(), StandardCharsets.UTF_8).strip();
        }
        Console.say("Choosing a photo needs a file dialog: install zenity or kdialog.");
        return "";
    }
}
