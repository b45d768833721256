// A small host activity in a real JVM: loads the game's JNI library, runs a headless game, sends the remote
// switches from a second Java thread and checks that the game took them; answers every host method the game
// calls (docs/android.md) and stands in for the ad SDK: it succeeds, fails or closes early, on its own thread.
// Exits 0 when all checks pass.
package org.lanternkitchen;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

public final class TestHost {
    // Host methods the game calls by name.
    final AtomicInteger requests = new AtomicInteger();
    volatile String clipboard = "";
    final List<String> callThreads = Collections.synchronizedList(new ArrayList<>());
    final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    final List<String> settingsAsked = Collections.synchronizedList(new ArrayList<>());
    final List<String> permissionsAsked = Collections.synchronizedList(new ArrayList<>());
    volatile boolean phonePermission = false;
    // How the stand-in ad SDK answers the next ad: "done", "fail" or "close" (closed before the reward).
    volatile String nextAd = "done";
    volatile String lastAdId = "";
    final AtomicInteger nextBanner = new AtomicInteger(40);

    public String GetRemoteConfigValue(String key) {
        callThreads.add(Thread.currentThread().getName());
        return "ad_switch".equals(key) ? "true" : "";
    }
    public void RequestRemoteConfig() { requests.incrementAndGet(); }
    public String GetMainChannel() { return "1000"; }
    public String GetAppVersion() { return "1.0.0"; }
    public void SetClipboard(String text) { clipboard = text; }
    public String GetChannel() { return "1001"; }
    public void Vibrate(String milliseconds) { calls.add("Vibrate " + milliseconds); }
    public String GetDeviceUniqueId() { return "jvm-device-0001"; }
    // Build settings (SDK keys, identity service): from the host, never from a file in the package.
    public String GetSetting(String key) {
        settingsAsked.add(key);
        switch (key) {
            case "idCheckHost": return "https://id-check.invalid";
            case "idCheckAppCode": return "app-code-from-host";
            case "channelSignKey": return "sign-key-from-host";
            default: return "";
        }
    }
    public String GetSdkLevel() { return "30"; }
    public String HasPermission(String permission) {
        return "android.permission.READ_PHONE_STATE".equals(permission) && phonePermission ? "true" : "false";
    }
    public void RequestPermission(String permission) { permissionsAsked.add(permission); }
    public String IsNetworkReachable() { return "false"; }
    public String GetCutoutHeight() { return "96"; }
    public String GetHomeBarHeight() { return "48"; }
    // The telephony service, per SIM slot, and the OAID helper (answers "result delayed": the id comes later).
    public String getDeviceId(String slot) { return ""; }
    public String getImei(String slot) { return ""; }
    public String getMeid(String slot) { return ""; }
    public String GetDeviceID(String object, String helper, String callback) { return "1008614"; }

    // The ad SDK stand-in: it answers from its own thread, as a real SDK's callbacks do.
    static void later(Runnable r) { Thread t = new Thread(r, "ad-sdk"); t.start(); }
    public void InitAds() {
        calls.add("InitAds");
        later(() -> GameBridge.sendMessage("AdBridge", "onInitSuccess", "{\"sdk\":\"stand-in\"}"));
    }
    public void PreloadAd(String style) { calls.add("PreloadAd " + style); }
    public void ShowRewardedAd(String id) { answerAd("ShowRewardedAd", id); }
    public void ShowInterstitialAd(String id) { answerAd("ShowInterstitialAd", id); }
    void answerAd(String how, String id) {
        calls.add(how + " " + id);
        lastAdId = id;
        String mode = nextAd;
        later(() -> {
            if (mode.equals("done")) {
                GameBridge.sendMessage("AdBridge", "onAdDone", id);
                GameBridge.sendMessage("AdBridge", "onAdClosed", id);  // a closing after the reward changes nothing
            } else if (mode.equals("fail")) {
                GameBridge.sendMessage("AdBridge", "onAdFailed",
                        "{\"id\":\"" + id + "\",\"code\":40020,\"message\":\"no fill\"}");
            } else {
                GameBridge.sendMessage("AdBridge", "onAdClosed", id);
            }
        });
    }
    public void ShowBannerAd(String id, String location) {
        calls.add("ShowBannerAd " + location);
        int handle = nextBanner.incrementAndGet();
        later(() -> GameBridge.sendMessage("AdBridge", "onBannerShown",
                "{\"id\":\"" + id + "\",\"handle\":" + handle + "}"));
    }
    public void CloseBannerAd(String handle) {
        calls.add("CloseBannerAd " + handle);
        later(() -> GameBridge.sendMessage("AdBridge", "onBannerClosed", handle));
    }
    public void AdDebugLog(String line) { calls.add("AdDebugLog"); }

    static int failures = 0;

    // The stand-in answers from other threads: run frames until the game's state reads `want` (or give up
    // after about ten seconds and report what it reads).
    static String await(String what, String want) throws InterruptedException {
        String got = GameBridge.query(what);
        for (int i = 0; i < 1000 && !want.equals(got); ++i) {
            Thread.sleep(10);
            GameBridge.step(1);
            got = GameBridge.query(what);
        }
        return got;
    }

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

        // The device's answers come from the activity, not from constants.
        check("SDK level", GameBridge.query("sdkLevel"), "30");
        check("phone permission before it is granted", GameBridge.query("permission:android.permission.READ_PHONE_STATE"), "false");
        GameBridge.query("requestPermission:android.permission.READ_PHONE_STATE");
        check("permission request reaches the host", String.join(",", host.permissionsAsked), "android.permission.READ_PHONE_STATE");
        host.phonePermission = true;
        check("phone permission once granted", GameBridge.query("permission:android.permission.READ_PHONE_STATE"), "true");
        check("network reachability", GameBridge.query("network"), "false");
        check("cutout / home bar", GameBridge.query("safeArea"), "96/48");
        check("device id", GameBridge.query("deviceId"), "jvm-device-0001");
        // The identity settings arrive through GetSetting (their values are not echoed).
        for (String key : new String[] {"idCheckHost", "idCheckAppCode", "channelSignKey"})
            check("setting " + key + " from the host", GameBridge.query("setting:" + key), "set");
        check("an unknown setting", GameBridge.query("setting:noSuchKey"), "empty");

        // Rewarded videos through the game's own request: watched, failed, closed early.
        String[][] ads = {{"done", "1 rewarded, 0 failed"}, {"fail", "1 rewarded, 1 failed"}, {"close", "1 rewarded, 2 failed"}};
        for (String[] ad : ads) {
            host.nextAd = ad[0];
            check("watchAd (" + ad[0] + ")", GameBridge.query("watchAd"), "sent");
            check("rewarded ad that ends with " + ad[0], await("adResults", ad[1]), ad[1]);
        }
        check("rewarded ads go to the host, not the desktop overlay",
                String.valueOf(host.calls.stream().filter(c -> c.startsWith("ShowRewardedAd")).count()), "3");

        // Interstitials and banners wait for the ad switch.
        GameBridge.sendMessage("AndroidAgent", "SetAdSwitch", "true");
        GameBridge.step(2);
        host.nextAd = "done";
        GameBridge.query("interstitial");
        check("interstitial asked of the host", String.valueOf(host.calls.stream().anyMatch(c -> c.startsWith("ShowInterstitialAd"))), "true");
        GameBridge.query("bannerShow");
        check("banner on screen with the host's handle", await("banner", "41"), "41");
        GameBridge.query("bannerShow");  // one banner at a time
        check("a second banner request while one shows", String.valueOf(host.calls.stream().filter(c -> c.startsWith("ShowBannerAd")).count()), "1");
        GameBridge.query("bannerHide");
        check("banner closed through its handle", await("banner", "none"), "none");
        check("close asked of the host", String.valueOf(host.calls.contains("CloseBannerAd 41")), "true");

        // Every host method in the contract is offered by this host.
        String[] contract = {"GetRemoteConfigValue", "RequestRemoteConfig", "GetMainChannel", "GetChannel", "GetAppVersion",
                "SetClipboard", "Vibrate", "GetDeviceUniqueId", "GetSetting", "GetSdkLevel", "HasPermission",
                "RequestPermission", "IsNetworkReachable", "GetCutoutHeight", "GetHomeBarHeight", "getDeviceId", "getImei",
                "getMeid", "GetDeviceID", "InitAds", "PreloadAd", "ShowRewardedAd", "ShowInterstitialAd", "ShowBannerAd",
                "CloseBannerAd", "AdDebugLog"};
        List<String> missing = new ArrayList<>();
        for (String name : contract) {
            boolean found = false;
            for (java.lang.reflect.Method m : TestHost.class.getMethods()) found |= m.getName().equals(name);
            if (!found) missing.add(name);
        }
        check("host methods missing from the contract", String.join(",", missing), "");
        GameBridge.stop();
        System.out.println(failures == 0 ? "JNI host test: all checks passed" : "JNI host test: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
