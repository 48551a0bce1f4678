package cardhall.host;

/** The outside services that a phone has. Each operation returns at once and answers through {@link Reports}. */
public interface Providers {
    void sendCode(String phone);

    void checkCode(String phone, String code);

    void share(String title, int kind);

    void pay(String order, String payText, String channel);
}
