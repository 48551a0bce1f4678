package cardhall.host;

import java.net.NetworkInterface;
import java.net.SocketException;
import java.time.LocalDateTime;
import java.util.Collections;
import java.util.UUID;

/** This computer, as the library asks about a phone. */
public final class Device {
    private static final String ID_KEY = "DEVICE_ID";

    private Device() {}

    /** 32 hexadecimal digits, made once: servers know a guest by them. */
    public static String id(Store store) {
        if (store.get(ID_KEY) == null) store.put(ID_KEY, UUID.randomUUID().toString().replace("-", ""));
        return store.get(ID_KEY);
    }

    /** Year, month, day, hour, minute and second. */
    public static int[] calendar() {
        var now = LocalDateTime.now();
        return new int[] {
            now.getYear(), now.getMonthValue(), now.getDayOfMonth(), now.getHour(), now.getMinute(), now.getSecond()};
    }

    /** Whether there is a network that could lead to the host. A server on this computer needs none. */
    public static boolean canReach(String host) {
        if (host.equals("localhost") || host.startsWith("127.")) return true;
        try {
            for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (link.isUp() && !link.isLoopback()) return true;
            }
            return false;
        } catch (SocketException noInterfaces) {
            return false;
        }
    }
}
