/** The least that a Java program with an SDL window can cost: the measure for the client's launch time and memory. */
public final class BareWindow {
    private static native int show(String picture);

    public static void main(String[] arguments) {
        System.loadLibrary("barewindow");
        System.exit(show(arguments[0]));
    }
}
