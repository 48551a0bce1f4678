package com.zentuk.sysfunc;

import cardhall.host.Browser;
import cardhall.host.Console;
import cardhall.host.Device;
import cardhall.host.NoProviders;
import cardhall.host.Options;
import cardhall.host.PhotoPicker;
import cardhall.host.PracticeProviders;
import cardhall.host.Providers;
import cardhall.host.Reports;
import cardhall.host.Store;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/**
 * What the native library asks of its host, answered for a desktop. The library finds these methods by name and
 * signature, and calls them on the engine's thread: whatever takes time goes to the background.
 */
public final class SysFunc implements Reports {
    /** The library's own version, so that no update is ever due. */
    private static final String VERSION = "1|6";
    private static final int INFO_DEVICE_ID = 0;
    private static final int WEB_OPEN_BROWSER = 1;
    private static final int WEB_SHOW_PAGE = 2;

    private static SysFunc host;

    private final Options options;
    private final Store store;
    private final Providers providers;
    private final PhotoPicker photoPicker = new PhotoPicker(this);

    private SysFunc(Options options) throws IOException {
        this.options = options;
        store = new Store(options.data().resolve("store.txt"));
        providers =
            options.practice() == null ? new NoProviders(this) : new PracticeProviders(this, options.practice());
    }

    /** Opens the stored values and introduces the host to the library, which must be loaded. */
    public static void start(Options options) throws IOException {
        host = new SysFunc(options);
        host.Register();
    }

    private native void Register();

    private native void ButtonClickReturn(int notifyId, int index);

    private native void RechargeResultReturn(int notifyId, int index, String text);

    @Override
    public void report(int notifyId, int index) {
        ButtonClickReturn(notifyId, index);
    }

    @Override
    public void reportPayment(int result, String text) {
        RechargeResultReturn(PAYMENT, result, text);
    }

    // Stored values

    public static void SaveStringData(String key, byte[] value) {
        host.store.put(key, new String(value, StandardCharsets.UTF_8));
    }

    public static String LoadStringData(String key) {
        return host.store.get(key);
    }

    public static void SaveIntData(String key, int value) {
        host.store.put(key, Integer.toString(value));
    }

    public static int LoadIntData(String key) {
        return host.store.getInt(key);
    }

    public static void RemoveData(String key) {
        host.store.remove(key);
    }

    // The device

    public static int[] GetCurNet() {
        return new int[] {Device.canReach(host.options.serverHost()) ? 1 : 0, 0, 0};
    }

    public static int[] GetCurCalendar() {
        return Device.calendar();
    }

    public static String GetInfoFormJava(int index) {
        return index == INFO_DEVICE_ID ? Device.id(host.store) : null;
    }

    public static void ShowPhotoDialog(String target) {
        host.photoPicker.pick(Path.of(target));
    }

    public static String GetPhotoPath() {
        return host.photoPicker.picked();
    }

    public static void SysMessageBox(String title, String text, String button, int notifyId) {
        Console.say(title + ": " + text);
    }

    /**
     * There is no web view: pages open in the browser, which does its own closing, refreshing and going back. A page
     * that none opens is reported as a web page with the index FAILED.
     */
    public static void WebInvoke_toJava(
        String url, String name, int width, int height, int style, int tag, int left, int top, int action) {
        if (action == WEB_OPEN_BROWSER || action == WEB_SHOW_PAGE) Browser.open(url, host);
    }

    public static int WebViewGoBack() {
        return 0;
    }

    // The installation

    public static String GetLoginIP() {
        return host.options.serverHost() + "|" + host.options.serverPort();
    }

    public static String GetChannel() {
        return "desktop";
    }

    /** Numbers to add to the rooms' online counts; the desktop shows the true ones. */
    public static String GetRoomConfig() {
        return "";
    }

    public static String GetFunction() {
        return "";
    }

    // SMS codes, sharing and payment

    public static void SendValideCode(String phone) {
        host.providers.sendCode(phone);
    }

    public static void IsValideCode(String phone, String code) {
        host.providers.checkCode(phone, code);
    }

    public static void SendShare(String title, String text, String link, String picture, int kind) {
        host.providers.share(title, kind);
    }

    public static void PingRecharge(String order, String payText, String channel, String subject, int price) {
        host.providers.pay(order, payText, channel);
    }

    public static void MsgRecharge(String order, String payText, String smsText) {
        host.providers.pay(order, payText, "sms");
    }

    // Updates: none is offered, and one that is started anyway fails.

    public static String GetLobbyVersion() {
        return VERSION;
    }

    public static String GetUpdateData(int index) {
        return null;
    }

    public static String GetSubUpdateInfo(int subPackage) {
        return null;
    }

    public static String GetLobbyRecordInfo() {
        return null;
    }

    public static void BeginUpdate() {
        host.report(PACKAGE_UPDATE, UPDATE_FAILED);
    }

    public static void InstallSo(String path) {
        host.report(SUB_UPDATE, UPDATE_FAILED);
    }

    public static void InstallZip(int subPackage) {
        host.report(SUB_UPDATE, UPDATE_FAILED);
    }

    public static void AbortUpdate() {}

    // A desktop does not vibrate, starts no phone applications and collects no analytics.

    public static void QuakeTimes(int milliseconds) {}

    public static void StartApp(String application, String activity) {}

    public static void UMengOnPageStart(String page) {}

    public static void UMengOnPageEnd(String page) {}

    public static void UMengOnEvent(String event) {}
}
