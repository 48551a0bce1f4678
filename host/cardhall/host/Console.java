package cardhall.host;

/** Lines for the player, on standard output; the library's log goes to standard error. */
public final class Console {
    private Console() {}

    /** Parts of a line come from servers, so control characters are kept from the terminal. */
    public static void say(String line) {
        System.out.println(line.replaceAll("\\p{Cc}", " "));
    }
}
