package cardhall.host;

import java.io.IOException;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.security.SecureRandom;
import java.util.HashMap;
import java.util.Map;

/** Stands in for SMS, sharing and payment while playing against the practice server, and says so on the console. */
public final class PracticeProviders implements Providers {
    private static final int FIRST_CODE = 100_000;
    private static final int CODE_COUNT = 900_000;
    private static final int TIMEOUT_MS = 5000;

    private final Reports reports;
    private final String server;
    private final Map<String, String> codeByPhone = new HashMap<>();

    /** {@code server} is the practice server's HTTP address, without a closing slash. */
    public PracticeProviders(Reports reports, String server) {
        this.reports = reports;
        this.server = server;
    }

    @Override
    public void sendCode(String phone) {
        String code = Integer.toString(FIRST_CODE + new SecureRandom().nextInt(CODE_COUNT));
        codeByPhone.put(phone, code);
        Console.say("Practice: no SMS was sent. The code for " + phone + " is " + code);
        reports.report(Reports.CODE_SENT, Reports.SUCCEEDED);
    }

    @Override
    public void checkCode(String phone, String code) {
        reports.report(Reports.CODE_CHECKED, code.equals(codeByPhone.get(phone)) ? Reports.SUCCEEDED : Reports.FAILED);
    }

    @Override
    public void share(String title, int kind) {
        Console.say("Practice: nothing was posted, but \"" + title + "\" counts as shared.");
        reports.report(Reports.SHARED, Reports.SUCCEEDED);
    }

    /** Succeeds only when the practice server says that it has credited the order. */
    @Override
    public void pay(String order, String payText, String channel) {
        Background.run(() -> {
            try {
                post("/pay", field("order", order) + "&" + field("text", payText) + "&" + field("channel", channel));
                Console.say("Practice: no money was taken, and order " + order + " is credited.");
                reports.reportPayment(Reports.PAY_SUCCEEDED, order);
            } catch (IOException failure) {
                Console.say("Practice: order " + order + " was not credited: " + failure.getMessage());
                reports.reportPayment(Reports.PAY_FAILED, order);
            }
        });
    }

    private static String field(String name, String value) {
        return name + "=" + URLEncoder.encode(value, StandardCharsets.UTF_8);
    }

    private void post(String path, String form) throws IOException {
        byte[] body = form.getBytes(StandardCharsets.US_ASCII);
        var connection = (HttpURLConnection) URI.create(server + path).toURL().openConnection(Proxy.NO_PROXY);
        try {
            connection.setConnectTimeout(TIMEOUT_MS);
            connection.setReadTimeout(TIMEOUT_MS);
            connection.setDoOutput(true);
            connection.setFixedLengthStreamingMode(body.length);
            connection.setRequestProperty("Content-Type", "application/x-www-form-urlencoded");
            try (OutputStream out = connection.getOutputStream()) {
                out.write(body);
            }
            int status = connection.getResponseCode();
            if (status != HttpURLConnection.HTTP_OK) throw new IOException("the server answered " + status);
        } finally {
            connection.disconnect();
        }
    }
}
