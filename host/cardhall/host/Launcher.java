package cardhall.host;

import com.zentuk.sysfunc.SysFunc;
import java.io.IOException;

/** The desktop's counterpart of the Android activity: it loads the library, registers with it and runs its window. */
public final class Launcher {
    private Launcher() {}

    private static native int runDesktop(String packageFolder, String writableFolder);

    public static void main(String[] arguments) {
        try {
            Options options = new Options(arguments);
            System.loadLibrary("cardhall");
            SysFunc.start(options);
            System.exit(runDesktop(options.packageFolder().toString(), options.data().toString()));
        } catch (IllegalArgumentException usage) {
            System.err.println(usage.getMessage());
            System.exit(2);
        } catch (IOException | UnsatisfiedLinkError failure) {
            System.err.println("Card Hall cannot start: " + failure);
            System.exit(1);
        }
    }
}
