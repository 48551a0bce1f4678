package cardhall.host;

/** The way back into the library; the numbers are those of runtime/platform/NotifyIds.h. Any thread may report. */
public interface Reports {
    int NO_WEIBO = 889;
    int PAYMENT = 988;
    int PHOTO = 989;
    int SUB_UPDATE = 990;
    int NO_QQ = 991;
    int NO_WECHAT = 992;
    int CODE_CHECKED = 993;
    int CODE_SENT = 994;
    int SHARED = 995;
    int WEB_PAGE = 997;
    int PACKAGE_UPDATE = 999;

    int SUCCEEDED = 1;
    int FAILED = 2;
    int INDEX_NO_WECHAT = 1;
    int INDEX_NO_QQ = 2;
    int INDEX_NO_WEIBO = 3;
    int UPDATE_FAILED = -1;
    int PAY_SUCCEEDED = 0;
    int PAY_FAILED = 1;

    void report(int notifyId, int index);

    void reportPayment(int result, String text);
}
