// A small host activity in a real JVM: loads the game's JNI library, runs a headless game, sends the remote
// switches from a second Java thread and checks that the game took them. Exits 0 when all checks pass.
package org.lanternkitchen;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

public final class TestHost {
    // Host methods the game calls by name.
    final AtomicInteger requests = new AtomicInteger();
    volatile String clipboard = "";
    final List<String> callThreads = new ArrayList<>();

    public String GetRemoteConfigValue(String key) {
        callThreads.add(Thread.currentThread().getName());
        return "ad_switch".equals(key) ? "true" : "";
    }
    public void RequestRemoteConfig() { requests.incrementAndGet(); }
    public String GetMainChannel() { return "1000"; }
    public String GetAppVersion() { return "1.0.0"; }
    public void SetClipboard(String text) { clipboard = text; }

    static int failures = 0;

    static void check(String what, String got, String want) {
        boolean ok = want.equals(got);
        System.out.println((ok ? "ok   " : "FAIL ") + what + ": " + got + (ok ? "" : " (want " + want + ")"));
        if (!ok) failures++;
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        TestHost host = new TestHost();
        if (!GameBridge.start(args[1], host)) {
            System.out.println("FAIL the game did not start");
            System.exit(1);
        }
        GameBridge.step(10);
        check("ad switch before", GameBridge.query("adSwitch"), "false");

        // The host pushes its remote configuration from its own thread, as a phone's network callback would.
        Thread pusher = new Thread(() -> {
            GameBridge.sendMessage("AndroidAgent", "SetAdSwitch", "true");
            GameBridge.sendMessage("AndroidAgent", "SetVerifyVersion", " 0.9.0，1.0.0,");
            GameBridge.sendMessage("AndroidAgent", "SetRealIDVerify", "True");  // not exactly "true": off
        }, "host-network");
        pusher.start();
        pusher.join();
        GameBridge.step(2);
        check("ad switch from a Java thread", GameBridge.query("adSwitch"), "true");
        check("version list with a full-width comma", GameBridge.query("verifyCurrentVersion"), "true");
        check("\"True\" is off", GameBridge.query("realIdVerification"), "false");

        Thread json = new Thread(() -> GameBridge.sendMessage("GameScene", "SetRemoteConfigValue",
                "{\"ad_switch\":\"false\",\"verify_skip_on\":\"true\",\"zimbo_kouling\":\"LK-2026\"}"), "host-json");
        json.start();
        json.join();
        GameBridge.step(2);
        check("remote JSON: ad switch", GameBridge.query("adSwitch"), "false");
        check("remote JSON: verification skip", GameBridge.query("verifySkipOn"), "true");
        check("remote JSON: share code to the clipboard", host.clipboard, "LK-2026");

        // The game's own calls into the host reach the activity's methods by name.
        check("GetRemoteConfigValue", GameBridge.query("config:ad_switch"), "true");
        GameBridge.query("requestConfig");
        check("RequestRemoteConfig called", String.valueOf(host.requests.get()), "1");
        GameBridge.stop();
        System.out.println(failures == 0 ? "JNI host test: all checks passed" : "JNI host test: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
