// The KPX adapter: initialisation after a second, rewarded and interstitial listeners, the top banner.
#include "game/platform/SDK_AD_KPX.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/routines/RoutineWaits.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_AD_Manager.h"

namespace game {
namespace {

// Shows the provider's rewarded, interstitial and banner ads and turns its callbacks into results
// for the ad manager. A rewarded listener stores bSuccessfulView and calls
// SDK_AD_Manager::VideoAdDone, which comes back through this adapter's VideoAdDone to the base
// class and its post to the main thread. An interstitial listener posts FullScreenAdDone itself.
// Banner callbacks and banner calls share topBanner_ and requestingTopBanner_, which are touched
// only under bannerLock_.
engine::Routine After(double seconds, std::function<void()> then) {
    co_await engine::Seconds(seconds);
    then();
}

}  // namespace

SDK_AD_KPX::SDK_AD_KPX(engine::AdSdk& sdk) : sdk_(sdk), appKey_(engine::Host::Get().Setting(kAppKeySetting)) {}

SDK_AD_KPX::~SDK_AD_KPX() = default;

void SDK_AD_KPX::Report(const std::string& line) {
    engine::Log::Info(line);
    sdk_.DebugLog(line);
}

void SDK_AD_KPX::Init() {
    // The SDK wants the activity settled first: start it a second later, on the game scene.
    engine::Behaviour* owner = SDK_AD_Manager::Inst().RoutineOwner();
    // With no behaviour to run a routine on, the SDK starts at once, without the delay.
    if (!owner) {
        InitSdk();
        return;
    }
    // The owner may outlive this adapter (it can be replaced within the second).
    std::weak_ptr<char> alive = alive_;
    // The routine holds a weak copy, so it does not keep the token alive. Once the adapter is
    // deleted lock() gives null and the captured this is not used.
    owner->StartRoutine(After(1.0, [this, alive] {
        if (alive.lock()) InitSdk();
    }));
}

void SDK_AD_KPX::InitSdk() {
    sdk_.Init(
        [this](const engine::Json&) {
            engine::Log::Info("KELPIE初始化成功！");
            // Preloading waits for the success callback, and only the rewarded style is preloaded.
            sdk_.Preload(AD_STYLE_REWARD);
        },
        [this](int code, const std::string& message) {
            Report(fmt::format("Init Fail errCode = {}, errMessage = {}", code, message));
        });
}

void SDK_AD_KPX::ShowVideoAd(int) {
    engine::Log::Info("Developer show video....");
    justPlayVideo = true;
    sdk_.Show(
        AD_STYLE_REWARD, [this](int code, const std::string& message) { errorListenerReward(code, message); },
        [this](int style) { successListenerReward(style); });
}

void SDK_AD_KPX::VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) {
    SDK_AD_Base::VideoAdDone(isSuccessfulView, isCallToActionClicked);
}

void SDK_AD_KPX::successListenerReward(int adStyle) {
    Report(fmt::format("青柚盒激励视频⼴告播放成功 AdStyle = {}", adStyle));
    // Stored before the manager is called: the base VideoAdDone ignores its arguments and posts
    // this flag, so the other order would deliver the previous result.
    bSuccessfulView = true;
    SDK_AD_Manager::Inst().VideoAdDone(true, true);
}

void SDK_AD_KPX::errorListenerReward(int code, const std::string& message) {
    Report(fmt::format("青柚盒激励视频⼴告播放失败 errCode = {}, errMessage = {}", code, message));
    bSuccessfulView = false;
    SDK_AD_Manager::Inst().VideoAdDone(false, false);
}

// A full-screen ad's completion waits for its end, whichever way it ended, and runs on the main thread.
void SDK_AD_KPX::successListenerInter(int adStyle) {
    Report(fmt::format("青柚盒激励视频⼴告播放成功 AdStyle = {}", adStyle));
    AndroidAgent::PostTask([] { SDK_AD_Manager::Inst().FullScreenAdDone(); });
}

void SDK_AD_KPX::errorListenerInter(int code, const std::string& message) {
    Report(fmt::format("青柚盒激励视频⼴告播放失败 errCode = {}, errMessage = {}", code, message));
    AndroidAgent::PostTask([] { SDK_AD_Manager::Inst().FullScreenAdDone(); });
}

// The -1 has no effect: ShowInterstitialAd ignores its argument, so both calls show the same
// AD_STYLE_INTER ad.
void SDK_AD_KPX::ShowFullScreenVideoAd() { ShowInterstitialAd(-1); }

void SDK_AD_KPX::ShowInterstitialAd(int) {
    sdk_.Show(
        AD_STYLE_INTER, [this](int code, const std::string& message) { errorListenerInter(code, message); },
        [this](int style) { successListenerInter(style); });
}

void SDK_AD_KPX::SetBannerShow(bool bShow) {
    // Flags read "True"/"False" here, as in the game scene's own ad log lines.
    engine::Log::Infof("SetBannerShow:{} bFirstShowBanner:{}", bShow ? "True" : "False",
                       bFirstShowBanner ? "True" : "False");
    if (bShow) {
        ShowBannerAdTop();
        return;
    }
    // The handle is copied under the lock and the banner closed after it is released, because the
    // closed callback takes the same mutex. That callback, not this method, clears topBanner_.
    std::optional<int> shown = mTopBannerAdResult();
    if (shown) sdk_.CloseBanner(*shown);
}

void SDK_AD_KPX::ShowBannerAdTop() {
    {
        std::lock_guard lock(bannerLock_);
        // Test and set share one lock, so two callers cannot both start a request. The block ends
        // before ShowBanner because its callbacks lock the same mutex.
        if (topBanner_ || requestingTopBanner_) return;
        requestingTopBanner_ = true;
    }
    engine::AdSdk::BannerCallbacks cb;
    cb.closed = [this] {
        std::lock_guard lock(bannerLock_);
        requestingTopBanner_ = false;
        topBanner_.reset();
    };
    cb.clicked = [] {};
    cb.shown = [this](int handle) {
        std::lock_guard lock(bannerLock_);
        requestingTopBanner_ = false;
        topBanner_ = handle;
    };
    cb.showFailed = [this](int, const std::string&) {
        std::lock_guard lock(bannerLock_);
        // Only the request mark is cleared, which lets the next ShowBannerAdTop try again.
        requestingTopBanner_ = false;
    };
    sdk_.ShowBanner(bannerLocation, std::move(cb));
}

std::optional<int> SDK_AD_KPX::mTopBannerAdResult() const {
    std::lock_guard lock(bannerLock_);
    return topBanner_;
}

bool SDK_AD_KPX::isRequestingTopBanner() const {
    std::lock_guard lock(bannerLock_);
    return requestingTopBanner_;
}

}  // namespace game
