// A small host activity in a real JVM: loads the game's JNI library, runs a headless game, sends the remote
// switches from a second Java thread and checks that the game took them, and stands in for the ad SDK: it
// watches, fails and closes early, from its own threads. Exits 0 when all checks pass.
package org.lanternkitchen;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

public final class TestHost {
    // Every host method the game calls by name (docs/android.md lists them), answering as a phone would.
    final AtomicInteger requests = new AtomicInteger();
    volatile String clipboard = "";
    final List<String> callThreads = new ArrayList<>();
    final List<String> vibrations = new ArrayList<>();
    volatile String sdkLevel = "28";
    volatile boolean phoneStateGranted = false;
    volatile String oaidAnswer = "1008614";  // the OAID comes later by message
    final List<String> adCalls = Collections.synchronizedList(new ArrayList<>());
    // How the stand-in ad SDK ends the next ad: "done", "fail" or "close" (closed before the reward).
    volatile String nextAd = "done";
    final AtomicInteger nextBanner = new AtomicInteger(40);

    public String GetRemoteConfigValue(String key) {
        callThreads.add(Thread.currentThread().getName());
        return "ad_switch".equals(key) ? "true" : "";
    }
    public void RequestRemoteConfig() { requests.incrementAndGet(); }
    public String GetMainChannel() { return "1000"; }
    public String GetChannel() { return "1001"; }
    public String GetAppVersion() { return "1.0.0"; }
    public void SetClipboard(String text) { clipboard = text; }
    public void Vibrate(String milliseconds) { vibrations.add(milliseconds); }
    public String GetDeviceUniqueId() { return "test-device-0001"; }
    // Build settings that reach the game only through the host; a key the test asks to fail throws.
    public String GetSetting(String key) {
        if ("throwForTest".equals(key)) throw new IllegalStateException("a settings store that fails");
        return "idCheckHost".equals(key) ? "https://idcheck.invalid" : "";
    }
    public String GetSdkLevel() { return sdkLevel; }
    public String HasPermission(String permission) {
        return String.valueOf("android.permission.READ_PHONE_STATE".equals(permission) && phoneStateGranted);
    }
    public void RequestPermission(String permission) {
        if ("android.permission.READ_PHONE_STATE".equals(permission)) phoneStateGranted = true;
    }
    public String IsNetworkReachable() { return "true"; }
    public String GetCutoutHeight() { return "96"; }
    public String GetHomeBarHeight() { return "120"; }
    // The telephony service, by slot: this phone has a MEID in slot 0 only.
    public String getDeviceId(String slot) { return ""; }
    public String getImei(String slot) { return ""; }
    public String getMeid(String slot) { return "0".equals(slot) ? "A1000049ED0A81" : ""; }
    // The OAID helper: answers its result code at once and the OAID later, as a message from its own thread.
    public String GetDeviceID(String activity, String target, String callback) {
        if ("1008614".equals(oaidAnswer)) {
            Thread t = new Thread(() -> GameBridge.sendMessage(target, callback, "oaid-7f3e"), "oaid-helper");
            t.start();
            try {
                t.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
        return oaidAnswer;
    }

    // The ad SDK stand-in: it answers from its own thread, as a real SDK's callbacks do.
    static void later(Runnable r) { new Thread(r, "ad-sdk").start(); }
    public void InitAds() {
        adCalls.add("InitAds");
        later(() -> GameBridge.sendMessage("AdBridge", "onInitSuccess", "{\"sdk\":\"stand-in\"}"));
    }
    public void PreloadAd(String style) { adCalls.add("PreloadAd " + style); }
    public void ShowRewardedAd(String id) { answerAd("ShowRewardedAd", id); }
    public void ShowInterstitialAd(String id) { answerAd("ShowInterstitialAd", id); }
    void answerAd(String how, String id) {
        adCalls.add(how + " " + id);
        String mode = nextAd;
        later(() -> {
            if (mode.equals("done")) {
                GameBridge.sendMessage("AdBridge", "onAdDone", id);
                GameBridge.sendMessage("AdBridge", "onAdClosed", id);  // closing after the reward changes nothing
            } else if (mode.equals("fail")) {
                GameBridge.sendMessage("AdBridge", "onAdFailed",
                        "{\"id\":\"" + id + "\",\"code\":40020,\"message\":\"no fill\"}");
            } else {
                GameBridge.sendMessage("AdBridge", "onAdClosed", id);
            }
        });
    }
    public void ShowBannerAd(String id, String location) {
        adCalls.add("ShowBannerAd " + location);
        int handle = nextBanner.incrementAndGet();
        later(() -> GameBridge.sendMessage("AdBridge", "onBannerShown",
                "{\"id\":\"" + id + "\",\"handle\":" + handle + "}"));
    }
    public void CloseBannerAd(String handle) {
        adCalls.add("CloseBannerAd " + handle);
        later(() -> GameBridge.sendMessage("AdBridge", "onBannerClosed", handle));
    }
    public void AdDebugLog(String line) { adCalls.add("AdDebugLog"); }

    long adCallsStartingWith(String prefix) { return adCalls.stream().filter(c -> c.startsWith(prefix)).count(); }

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
        // The rest of the contract: what the game reads from the host.
        check("SDK level", GameBridge.query("host:sdkLevel"), "28");
        check("network reachable", GameBridge.query("host:network"), "true");
        check("cutout height", GameBridge.query("host:cutout"), "96");
        check("home-bar height", GameBridge.query("host:homeBar"), "120");
        check("device unique id", GameBridge.query("host:deviceUniqueId"), "test-device-0001");
        check("a setting through the host", GameBridge.query("host:setting:idCheckHost"), "https://idcheck.invalid");
        check("an unset setting", GameBridge.query("host:setting:channelSignKey"), "");

        // Device ids: the phone-state permission is asked for and granted, level 28 reads the IMEI and then
        // the MEID per slot.
        check("permission before the request", GameBridge.query("host:permission:android.permission.READ_PHONE_STATE"), "false");
        GameBridge.query("readDeviceIds:all");
        GameBridge.step(3);
        check("permission asked for", String.valueOf(host.phoneStateGranted), "true");
        check("ids at level 28", GameBridge.query("deviceIds"), "ok|A1000049ED0A81|");
        // Level 29 has no phone ids: the OAID helper answers later, by message from its own thread.
        host.sdkLevel = "29";
        GameBridge.query("readDeviceIds:all");
        GameBridge.step(3);
        check("OAID at level 29", GameBridge.query("deviceIds"), "ok|||oaid-7f3e");
        host.oaidAnswer = "1008611";
        GameBridge.query("readDeviceIds:oaid");
        check("an unsupported maker", GameBridge.query("deviceIds"), "不支持的设备厂商|test-device-0001");

        // Rewarded videos through the game's own request: watched, failed, closed early, all by the host's SDK.
        String[][] ads = {{"done", "1 rewarded, 0 failed"}, {"fail", "1 rewarded, 1 failed"}, {"close", "1 rewarded, 2 failed"}};
        for (String[] ad : ads) {
            host.nextAd = ad[0];
            check("watchAd (" + ad[0] + ")", GameBridge.query("watchAd"), "sent");
            check("rewarded ad that ends with " + ad[0], await("adResults", ad[1]), ad[1]);
        }
        check("rewarded ads shown by the host, not the desktop overlay", String.valueOf(host.adCallsStartingWith("ShowRewardedAd")), "3");

        // Interstitials and banners wait for the ad switch.
        GameBridge.query("interstitial");
        check("no interstitial with the switch off", String.valueOf(host.adCallsStartingWith("ShowInterstitialAd")), "0");
        GameBridge.sendMessage("AndroidAgent", "SetAdSwitch", "true");
        GameBridge.step(2);
        host.nextAd = "done";
        GameBridge.query("interstitial");
        check("interstitial shown by the host", String.valueOf(host.adCallsStartingWith("ShowInterstitialAd")), "1");
        GameBridge.query("bannerShow");
        check("banner on screen with the host's handle", await("banner", "41"), "41");
        GameBridge.query("bannerShow");  // one banner at a time
        check("a second banner request while one shows", String.valueOf(host.adCallsStartingWith("ShowBannerAd")), "1");
        GameBridge.query("bannerHide");
        check("banner closed through its handle", await("banner", "none"), "none");
        check("closing asked of the host", String.valueOf(host.adCalls.contains("CloseBannerAd 41")), "true");

        // No call so far broke the contract; a host method that throws is caught, logged and counted.
        check("host faults", GameBridge.query("hostFaults"), "0");
        check("a throwing host method answers nothing", GameBridge.query("host:setting:throwForTest"), "");
        check("the throw is counted", GameBridge.query("hostFaults"), "1");
        GameBridge.stop();
        System.out.println(failures == 0 ? "JNI host test: all checks passed" : "JNI host test: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
