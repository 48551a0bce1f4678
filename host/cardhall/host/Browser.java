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

    /** Reports a page that no browser opened, so that the library stops waiting for it. */
    public static void open(String url, Reports reports) {
        if (!isWebAddress(url)) {
            Console.say("Only http and https pages are opened.");
            reports.report(Reports.WEB_PAGE, Reports.FAILED);
            return;
        }
        Background.run(() -> {
            if (launch(url)) return;
            // The query may be signed with the player's password, and stays off the console.
            Console.say("No browser (xdg-open) could open " + url.split("\\?", 2)[0]);
            reports.report(Reports.WEB_PAGE, Reports.FAILED);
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
