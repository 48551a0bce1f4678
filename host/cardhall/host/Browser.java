package cardhall.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;

/** Opens web pages in the system browser. */
public final class Browser {
    private Browser() {}

    /** Addresses come from servers: any other scheme could open a local file or start a program. */
    public static boolean isWebAddress(String url) {
        return url.matches("(?i)https?://\\P{Cc}+");
    }

    public static void open(String url) {
        if (!isWebAddress(url)) {
            Console.say("Only http and https pages are opened.");
            return;
        }
        Background.run(() -> {
            // The query may be signed with the player's password, and stays off the console.
            if (!launch(url)) Console.say("No browser (xdg-open) could open " + url.split("\\?", 2)[0]);
        });
    }

    private static boolean launch(String url) {
        var command = new ProcessBuilder("xdg-open", url);
        command.redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD);
        try {
            return command.start().waitFor() == 0;
        } catch (IOException | InterruptedException failure) {
            return false;
        }
    }
}
