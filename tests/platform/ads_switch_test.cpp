// The remote ad switch in front of interstitials, full-screen videos and banners, and the banner's one
// request at a time.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/AdSdk.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/SDK_AD_KPX.h"
#include "game/platform/SDK_AD_Manager.h"

using namespace game;

namespace {

// Records what the adapter asks for and lets the test answer from another thread, like the real SDK.
struct RecordingAdSdk : engine::AdSdk {
    // The styles are kept in call order, so a test can check both that a request went out and
    // which kind it was.
    std::vector<int> shows;
    std::vector<int> closedBanners;
    int bannerRequests = 0;
    int inits = 0;
    // The callbacks are stored and not called, so the test decides when the answer comes and on
    // which thread. The next Show overwrites them: only the latest request can be answered.
    ErrorFn lastError;
    std::function<void(int)> lastSuccess;
    BannerCallbacks lastBanner;

    void Init(std::function<void(const engine::Json&)>, ErrorFn) override { ++inits; }
    void Preload(int) override {}
    void Show(int style, ErrorFn onError, std::function<void(int)> onSuccess) override {
        shows.push_back(style);
        lastError = std::move(onError);
        lastSuccess = std::move(onSuccess);
    }
    void ShowBanner(int, BannerCallbacks cb) override {
        ++bannerRequests;
        lastBanner = std::move(cb);
    }
    void CloseBanner(int handle) override { closedBanners.push_back(handle); }
    void DebugLog(const std::string&) override {}
};

// The join makes the call synchronous: the callback has finished on its own thread before the next
// check reads what it changed.
void FromAnotherThread(const std::function<void()>& fn) { std::thread(fn).join(); }

class AdSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager outlives a single test, so it is made anew with its switch off. Tasks left
        // in the queue would otherwise run at this test's first Step.
        SDK_AD_Manager::DestroyInstance();
        AndroidAgent::ClearTasks();
        SDK_AD_Manager::Inst().SetSdk(std::make_unique<SDK_AD_KPX>(sdk));
    }
    // Runs before the fixture's members are destroyed, so the manager and its adapter go while the
    // fake SDK they were given still exists.
    void TearDown() override {
        SDK_AD_Manager::DestroyInstance();
        AndroidAgent::ClearTasks();
    }
    engine::Engine engine;
    RecordingAdSdk sdk;
};

TEST_F(AdSwitchTest, SwitchOffKeepsInterstitialsAndBannersAwayButNotRewardedVideos) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    ASSERT_FALSE(ads.AdSwitch());
    // Each load, show and reload route is tried, because each of them has to respect the switch by
    // itself.
    ads.LoadInterstitialAd();
    ads.ShowInterstitialAd(-1);
    ads.LoadBannerAD();
    ads.ShowBannerAD();
    ads.ReloadBannerAD();
    ads.SetBannerShow(true);
    EXPECT_TRUE(sdk.shows.empty());
    EXPECT_EQ(sdk.bannerRequests, 0);

    int finished = 0;
    // The completion runs inside the call, without a Step. A caller that continues from it is not
    // left waiting for an ad that will not come.
    ads.ShowFullScreenVideoAd([&] { ++finished; });
    EXPECT_EQ(finished, 1) << "completes at once";
    EXPECT_TRUE(sdk.shows.empty());

    ads.ShowVideoAd(-1);
    EXPECT_EQ(sdk.shows, std::vector<int>{SDK_AD_KPX::AD_STYLE_REWARD});
}

TEST_F(AdSwitchTest, SwitchOnShowsFullScreenVideoAndFinishesWhenItEnds) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    ads.SetAdSwitch(true);
    int finished = 0;
    ads.ShowFullScreenVideoAd([&] { ++finished; });
    // A full-screen video goes out with the interstitial style, not the rewarded one.
    ASSERT_EQ(sdk.shows, std::vector<int>{SDK_AD_KPX::AD_STYLE_INTER});
    EXPECT_EQ(finished, 0);
    // A failed ad also counts as ended: the error answer leads to the same completion, queued
    // until the next frame.
    FromAnotherThread([&] { sdk.lastError(7, "no fill"); });
    EXPECT_EQ(finished, 0) << "the completion runs on the main thread";
    engine.Step(1.0f / 60);
    EXPECT_EQ(finished, 1);
    // A second frame would raise the count to 2 if the completion stayed queued.
    engine.Step(1.0f / 60);
    EXPECT_EQ(finished, 1);
}

TEST_F(AdSwitchTest, BannerRequestWhileOneIsInFlightOrShownIsIgnored) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    ads.SetAdSwitch(true);
    // The cast holds because SetUp installed this adapter type.
    auto* kpx = static_cast<SDK_AD_KPX*>(ads.sdk());
    // Three different routes ask for a banner before any answer arrives, and only the first
    // reaches the SDK.
    ads.ShowBannerAD();
    ads.LoadBannerAD();
    ads.SetBannerShow(true);
    EXPECT_EQ(sdk.bannerRequests, 1) << "in flight";

    // The handle 7 is readable without a Step, so this callback takes effect on the SDK's thread
    // and not through the task queue.
    FromAnotherThread([&] { sdk.lastBanner.shown(7); });
    EXPECT_EQ(kpx->mTopBannerAdResult(), 7);
    ads.ReloadBannerAD();
    EXPECT_EQ(sdk.bannerRequests, 1) << "on screen";

    ads.SetBannerShow(false);
    // Hiding passes on the handle that shown delivered. The closed callback then makes room for
    // request number 2.
    EXPECT_EQ(sdk.closedBanners, std::vector<int>{7});
    FromAnotherThread([&] { sdk.lastBanner.closed(); });
    ads.ShowBannerAD();
    EXPECT_EQ(sdk.bannerRequests, 2) << "after the close";

    // A failure has to end the request as well, or the banner could not be asked for again in this
    // session.
    FromAnotherThread([&] { sdk.lastBanner.showFailed(3, "no fill"); });
    EXPECT_FALSE(kpx->isRequestingTopBanner());
    ads.ShowBannerAD();
    EXPECT_EQ(sdk.bannerRequests, 3) << "after a failed show";
}

TEST_F(AdSwitchTest, SetBannerShowLogsBothFlags) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    ads.SetAdSwitch(true);
    engine::LogCapture log;
    ads.SetBannerShow(true);
    ads.SetBannerShow(false);
    EXPECT_TRUE(log.Contains("SetBannerShow:True bFirstShowBanner:True"));
    EXPECT_TRUE(log.Contains("SetBannerShow:False bFirstShowBanner:True"));
}

// The adapter starts the provider a second after Init; one replaced in that second must not.
TEST_F(AdSwitchTest, DelayedStartRunsOnlyForTheAdapterStillInPlace) {
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    ads.Init();
    // Both adapters share one fake, so inits counts the starts of both. The 90 frames last 1.5
    // seconds, past the delay, and a count of 2 would mean the replaced adapter had started too.
    ads.SetSdk(std::make_unique<SDK_AD_KPX>(sdk));
    ads.Init();
    for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(sdk.inits, 1);
    // An empty adapter is accepted, and removing the current one starts nothing.
    ads.SetSdk(nullptr);
    EXPECT_EQ(sdk.inits, 1);
}

}  // namespace
