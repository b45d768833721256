// The vendor's thirteen ad events: each is logged, a few change the ad state or finish a video.
#include "game/platform/KORRO_SDK_Delegate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/platform/KorroAdErro.h"
#include "game/platform/SDK_AD_Manager.h"

namespace game {

// Receives the vendor's ad events by name, logs them and passes on the few that matter.
// Interstitial events set InterstitialAdState to LOADED or FAILED, and a loaded video sets
// isVideoAdPlayable; both are static atomics, so they can be read without the component and from
// another thread. A finished or broken video is reported to SDK_AD_Manager as a result. Closing an
// interstitial or ending a video also asks the manager to load the next one.
LK_REGISTER_COMPONENT(KORRO_SDK_Delegate);

namespace {
void Say(const char* callback, const std::string& msg, const char* what) {
    engine::Log::Info(std::string(callback) + ":" + engine::Log::Clip(msg) + what);
}
}  // namespace

KORRO_SDK_Delegate::KORRO_SDK_Delegate() {
// The method's own name becomes the name the host calls, so renaming a method here also changes
// what the phone side must call.
#define LK_KORRO_METHOD(name) AnswerHostMethod(#name, [this](const std::string& m) { name(m); })
    LK_KORRO_METHOD(onAdShow_interstitial);
    LK_KORRO_METHOD(onAdFailed_interstitial);
    LK_KORRO_METHOD(onAdReady_interstitial);
    LK_KORRO_METHOD(onAdClick_interstitial);
    LK_KORRO_METHOD(onAdClosed_interstitial);
    LK_KORRO_METHOD(onAdLoad_video);
    LK_KORRO_METHOD(onAdFailed_video);
    LK_KORRO_METHOD(onVideoStart_video);
    LK_KORRO_METHOD(onVideoCloseAfterComplete_video);
    LK_KORRO_METHOD(onVideoError_video);
    LK_KORRO_METHOD(onFrequency_video);
    LK_KORRO_METHOD(onNetError_video);
    LK_KORRO_METHOD(onRequestLimit_video);
#undef LK_KORRO_METHOD
}

void KORRO_SDK_Delegate::onAdShow_interstitial(const std::string& msg) {
    Say("onAdShow_interstitial", msg, "插屏广告开始展示");
}

void KORRO_SDK_Delegate::onAdFailed_interstitial(const std::string& msg) {
    Say("onAdFailed_interstitial", msg, "插屏广告加载失败");
    if (auto err = KorroAdErro::Parse(msg)) engine::Log::Infof("{}:{}", err->mErrorCode, engine::Log::Clip(err->mErrorMsg));
    else engine::Log::Error("onAdFailed_interstitial: the error record is not JSON");
    InterstitialAdState = ENUM_AD_STATE::FAILED;
}

void KORRO_SDK_Delegate::onAdReady_interstitial(const std::string& msg) {
    Say("onAdReady_interstitial", msg, "插屏广告加载完成");
    InterstitialAdState = ENUM_AD_STATE::LOADED;
}

void KORRO_SDK_Delegate::onAdClick_interstitial(const std::string& msg) {
    Say("onAdClick_interstitial", msg, "点击插屏广告");
}

void KORRO_SDK_Delegate::onAdClosed_interstitial(const std::string& msg) {
    Say("onAdClosed_interstitial", msg, "插屏广告关闭");
    // The state stays LOADED here until a later event or other code changes it.
    SDK_AD_Manager::Inst().LoadInterstitialAd();
}

void KORRO_SDK_Delegate::onAdLoad_video(const std::string& msg) {
    Say("onAdLoad_video", msg, "视频广告加载成功");
    isVideoAdPlayable = true;
}

// Only logs, so isVideoAdPlayable keeps the value it had.
void KORRO_SDK_Delegate::onAdFailed_video(const std::string& msg) { Say("onAdFailed_video", msg, "视频广告加载失败"); }

void KORRO_SDK_Delegate::onVideoStart_video(const std::string& msg) {
    Say("onVideoStart_video", msg, "视频广告开始播放");
}

void KORRO_SDK_Delegate::onVideoCloseAfterComplete_video(const std::string& msg) {
    Say("onVideoCloseAfterComplete_video", msg, "激励视频播放完成");
    SDK_AD_Manager& m = SDK_AD_Manager::Inst();
    // The reward flag is set before the result is reported, so code reached from VideoAdDone finds
    // it up to date. The next video is asked for last, after this one is settled.
    m.SetVideoReward(true);
    m.VideoAdDone(true, true);
    m.LoadVideoAd();
}

void KORRO_SDK_Delegate::onVideoError_video(const std::string& msg) {
    Say("onVideoError_video", msg, "视频播放错误");
    SDK_AD_Manager& m = SDK_AD_Manager::Inst();
    // Same order as for a finished video, with the reward refused.
    m.SetVideoReward(false);
    m.VideoAdDone(false, false);
    m.LoadVideoAd();
}

void KORRO_SDK_Delegate::onFrequency_video(const std::string& msg) { Say("onFrequency_video", msg, "频繁请求广告"); }

void KORRO_SDK_Delegate::onNetError_video(const std::string& msg) { Say("onNetError_video", msg, "网络错误"); }

void KORRO_SDK_Delegate::onRequestLimit_video(const std::string& msg) {
    Say("onRequestLimit_video", msg, "限制视频请求");
}

}  // namespace game
