// The native side of org.lanternkitchen.GameBridge: the Java host starts a game, runs its frames on the
// thread it calls from (the game's main thread), and sends messages to named scene objects from any thread.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>

#include "JniHost.h"
#include "app/AppSession.h"
#include "engine/core/Log.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostAdSdk.h"
#include "game/core/ScriptMain.h"
#include "game/platform/DeviceIDHelper.h"
#include "game/platform/SDK_AD_KPX.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/platform/SDK_CP_Manager.h"

namespace {

JavaVM* g_vm = nullptr;
std::unique_ptr<AppSession> g_session;
JniHost* g_host = nullptr;  // owned by engine::Host once installed
// What the rewarded ads asked through the game's own flow have granted (query "adResults").
int g_adRewards = 0;
int g_adFailures = 0;
// The answer of the last device-id request started by query("readDeviceIds:..."): "pending" until it comes,
// then the error (or "ok") and the ids, joined by '|'.
std::string g_deviceIds;

std::string Utf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    g_vm = vm;
    return JNI_VERSION_1_8;
}

// start(resDir, activity): boots a game with an in-memory store; false when it cannot start.
extern "C" JNIEXPORT jboolean JNICALL Java_org_lanternkitchen_GameBridge_start(JNIEnv* env, jclass, jstring resDir,
                                                                              jobject activity) {
    if (g_session) return JNI_TRUE;
    auto host = std::make_unique<JniHost>(g_vm, env, activity);
    g_host = host.get();
    engine::Host::Install(std::move(host));
    // Ads are shown by the host's SDK, never by the desktop overlay.
    engine::AdSdk::Install(std::make_unique<engine::HostAdSdk>());
    AppSession::Config config;
    config.resRoot = Utf8(env, resDir);
    auto session = std::make_unique<AppSession>(config);
    if (!session->Start()) {
        engine::Log::Errorf("the game could not start: {}", session->error());
        return JNI_FALSE;
    }
    g_session = std::move(session);
    return JNI_TRUE;
}

// step(frames): runs frames on the calling thread, which must be the thread that called start.
extern "C" JNIEXPORT void JNICALL Java_org_lanternkitchen_GameBridge_step(JNIEnv*, jclass, jint frames) {
    if (g_session) g_session->Run(frames);
}

// sendMessage(object, method, arg): any thread. The message waits in the bridge object's queue and is
// delivered on the game's thread at the next frame, in sending order.
extern "C" JNIEXPORT void JNICALL Java_org_lanternkitchen_GameBridge_sendMessage(JNIEnv* env, jclass, jstring object,
                                                                                jstring method, jstring arg) {
    engine::Host::Get().PostMessage(Utf8(env, object), Utf8(env, method), Utf8(env, arg));
}

// query(what): the game's state as text, for the host's tests. Game thread only.
extern "C" JNIEXPORT jstring JNICALL Java_org_lanternkitchen_GameBridge_query(JNIEnv* env, jclass, jstring what) {
    std::string w = Utf8(env, what), out;
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    auto& cp = game::SDK_CP_Manager::Inst();
    if (w == "adSwitch") out = flag(game::SDK_AD_Manager::Inst().AdSwitch());
    else if (w == "verifySkipOn") out = flag(cp.BVerifySkipOn());
    else if (w == "verifyCurrentVersion") out = flag(cp.BVerifyCurrentVersion);
    else if (w == "realIdVerification") out = flag(cp.BRealIDVerification);
    else if (w == "clipboard") out = engine::Host::Get().Clipboard();
    else if (w == "frames") out = g_session ? std::to_string(g_session->framesRun()) : "0";
    else if (w.rfind("config:", 0) == 0) out = cp.GetConfigValueForKey(w.substr(7)).value_or("<none>");
    else if (w == "hostFaults") out = std::to_string(g_host ? g_host->faults() : 0);
    // What the game reads through the host contract.
    else if (w == "host:sdkLevel") out = std::to_string(engine::Host::Get().SdkLevel());
    else if (w.rfind("host:permission:", 0) == 0) out = flag(engine::Host::Get().HasPermission(w.substr(16)));
    else if (w == "host:network") out = flag(engine::Host::Get().NetworkReachable());
    else if (w == "host:cutout") out = std::to_string(engine::Host::Get().CutoutHeight());
    else if (w == "host:homeBar") out = std::to_string(engine::Host::Get().HomeBarHeight());
    else if (w == "host:deviceUniqueId") out = engine::Host::Get().DeviceUniqueId();
    else if (w == "host:appVersion") out = engine::Host::Get().AppVersion();
    else if (w.rfind("host:setting:", 0) == 0) out = engine::Host::Get().Setting(w.substr(13));
    else if (w == "readDeviceIds:all" || w == "readDeviceIds:oaid") {
        g_deviceIds = "pending";
        game::DeviceIDHelper::inst().getDeviceID(
            [](std::optional<std::string> error, std::vector<std::string> ids) {
                g_deviceIds = error.value_or("ok");
                for (const std::string& id : ids) g_deviceIds += "|" + id;
            },
            w == "readDeviceIds:oaid");
        out = "sent";
    } else if (w == "deviceIds") out = g_deviceIds;
    else if (w == "watchAd") {
        // A rewarded video as a screen asks for it: the loading window, the host's ad, then one of the two.
        if (game::ScriptMain* main = game::ScriptMain::Inst()) {
            main->WatchAd(game::ScriptMain::zaixianshuangbei, [] { ++g_adRewards; }, [] { ++g_adFailures; });
            out = "sent";
        } else {
            out = "no main controller";
        }
    } else if (w == "adResults") {
        out = std::to_string(g_adRewards) + " rewarded, " + std::to_string(g_adFailures) + " failed";
    } else if (w == "interstitial") {
        game::SDK_AD_Manager::Inst().ShowInterstitialAd(0);
        out = "sent";
    } else if (w == "bannerShow" || w == "bannerHide") {
        game::SDK_AD_Manager::Inst().SetBannerShow(w == "bannerShow");
        out = "sent";
    } else if (w == "banner") {
        auto* kpx = dynamic_cast<game::SDK_AD_KPX*>(game::SDK_AD_Manager::Inst().sdk());
        auto handle = kpx ? kpx->mTopBannerAdResult() : std::nullopt;
        out = handle ? std::to_string(*handle) : "none";
    } else if (w == "requestConfig") {
        cp.RequestConfigValueFromAndroid();
        out = "sent";
    }
    return env->NewStringUTF(out.c_str());
}

extern "C" JNIEXPORT void JNICALL Java_org_lanternkitchen_GameBridge_stop(JNIEnv*, jclass) {
    if (g_session) g_session->Quit();
    g_session.reset();
    engine::AdSdk::Install(nullptr);
    engine::Host::Install(nullptr);
    g_host = nullptr;
}
