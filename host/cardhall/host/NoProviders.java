package cardhall.host;

/** With a real server nothing is simulated: every request fails, and the console says why. */
public final class NoProviders implements Providers {
    private static final int SHARE_WECHAT_FRIEND = 1;
    private static final int SHARE_WECHAT_MOMENTS = 2;
    private static final int SHARE_QQ_FRIEND = 3;
    private static final int SHARE_QQ_ZONE = 4;
    private static final int SHARE_WEIBO = 5;
    private static final int INVITE_WECHAT_MOMENTS = 7;
    private static final int INVITE_WECHAT_FRIEND = 8;

    private final Reports reports;

    public NoProviders(Reports reports) {
        this.reports = reports;
    }

    @Override
    public void sendCode(String phone) {
        Console.say("The desktop cannot send SMS codes.");
        reports.report(Reports.CODE_SENT, Reports.FAILED);
    }

    @Override
    public void checkCode(String phone, String code) {
        Console.say("The desktop cannot check SMS codes.");
        reports.report(Reports.CODE_CHECKED, Reports.FAILED);
    }

    @Override
    public void share(String title, int kind) {
        Console.say("The desktop cannot share.");
        switch (kind) {
            case SHARE_WECHAT_FRIEND:
            case SHARE_WECHAT_MOMENTS:
            case INVITE_WECHAT_MOMENTS:
            case INVITE_WECHAT_FRIEND:
                reports.report(Reports.NO_WECHAT, Reports.INDEX_NO_WECHAT);
                break;
            case SHARE_QQ_FRIEND:
            case SHARE_QQ_ZONE:
                reports.report(Reports.NO_QQ, Reports.INDEX_NO_QQ);
                break;
            case SHARE_WEIBO:
                reports.report(Reports.NO_WEIBO, Reports.INDEX_NO_WEIBO);
                break;
            default:
                // A text message has no application that could be missing, so nothing is reported.
                break;
        }
    }

    @Override
    public void pay(String order, String payText, String channel) {
        Console.say("The desktop cannot take payments.");
        reports.reportPayment(Reports.PAY_FAILED, "no payment provider");
    }
}
