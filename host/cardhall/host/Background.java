package cardhall.host;

/** Work that must hold up neither a frame nor the end of the program. */
final class Background {
    private Background() {}

    static void run(Runnable work) {
        Thread thread = new Thread(work);
        thread.setDaemon(true);
        thread.start();
    }
}
