// The phone's ad provider: what it asks the host and how the host's answers become exactly one callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/HostAdSdk.h"
#include "engine/platform/Host.h"

namespace {

// Records the calls and the messages the provider posts; offers the ad methods only when `offersAds`.
class RecordingHost : public engine::Host {
public:
    // When false, `Call` still records the request but answers with no value, which is how this
    // host says it has no such method.
    bool offersAds = true;
    std::vector<std::string> calls;
    // Holds method and argument of each posted message. Nothing delivers them by itself, so a test
    // has to pass them to `Receive`.
    std::vector<std::pair<std::string, std::string>> posted;

    bool HasActivity() const override { return true; }
    std::optional<std::string> Call(std::string_view, std::string_view method,
                                    const std::vector<std::string>& args) override {
        std::string line(method);
        // Joins the method and its arguments with single spaces, so one string comparison checks
        // both, for example "CloseBannerAd 41".
        for (auto& a : args) line += " " + a;
        calls.push_back(line);
        if (!offersAds) return std::nullopt;
        // An empty string is still an answer: it means the host took the call, unlike `nullopt`
        // above.
        return std::string();
    }
    void PostMessage(std::string, std::string method, std::string arg) override { posted.emplace_back(method, arg); }
    int SdkLevel() const override { return 0; }
    bool HasPermission(const std::string&) const override { return false; }
    void RequestPermission(const std::string&) override {}
    void SetClipboard(const std::string&) override {}
    std::string Clipboard() const override { return {}; }
    void Vibrate(int64_t) override {}
    bool NetworkReachable() const override { return true; }
    std::string DeviceUniqueId() const override { return {}; }
    std::string AppVersion() const override { return {}; }
    std::string Setting(const std::string&) const override { return {}; }
};

struct Outcome {
    int successes = 0;
    // Keeps the codes in order of arrival, so a second error callback shows up as an extra element
    // instead of overwriting the first.
    std::vector<int> errors;
};

class HostAdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto h = std::make_unique<RecordingHost>();
        // Ownership moves to the installed host on the next line, so the raw pointer has to be
        // taken before the move. It must not be used after TearDown.
        host = h.get();
        engine::Host::Install(std::move(h));
    }
    void TearDown() override { engine::Host::Install(nullptr); }

    void ShowReward(engine::HostAdSdk& ads, Outcome& out) {
        // Both callbacks hold a reference to `out`, so it must still exist when the last answer is
        // delivered.
        ads.Show(engine::AdSdk::kStyleReward, [&out](int code, const std::string&) { out.errors.push_back(code); },
                 [&out](int) { ++out.successes; });
    }

    RecordingHost* host = nullptr;
};

TEST_F(HostAdSdkTest, EachRewardedAdEndsInExactlyOneCallback) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> answers;  // "ID" stands for the ad's id
        int successes;
        std::vector<int> errors;
    };
    const std::vector<Case> cases = {
        {"watched, then closed", {{"onAdDone", "ID"}, {"onAdClosed", "ID"}}, 1, {}},
        {"closed before the reward", {{"onAdClosed", "ID"}, {"onAdDone", "ID"}}, 0, {engine::HostAdSdk::kErrorClosedEarly}},
        {"failed with the SDK's code", {{"onAdFailed", R"({"id":"ID","code":40020,"message":"no fill"})"}}, 0, {40020}},
        {"failed twice", {{"onAdFailed", R"({"id":"ID","code":7})"}, {"onAdFailed", R"({"id":"ID","code":8})"}}, 0, {7}},
        {"an unreadable failure, then the real end", {{"onAdFailed", "not json"}, {"onAdDone", "ID"}}, 1, {}},
        {"an answer for another ad is not ours", {{"onAdDone", "999"}, {"onAdClosed", "ID"}}, 0,
         {engine::HostAdSdk::kErrorClosedEarly}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new provider per case leaves no pending ad from the case before. The host is shared by
        // the cases, so its call list grows and the newest entry is the one to read.
        engine::HostAdSdk ads;
        Outcome out;
        ShowReward(ads, out);
        ASSERT_FALSE(host->calls.empty());
        std::string call = host->calls.back();
        ASSERT_EQ(call.rfind("ShowRewardedAd ", 0), 0u) << call;
        // "ShowRewardedAd " is 15 characters long, so what remains is the id the provider chose.
        std::string id = call.substr(15);
        // The pair is copied, so putting the real id into `arg` leaves the table unchanged.
        for (auto [method, arg] : c.answers) {
            if (auto at = arg.find("ID"); at != std::string::npos) arg.replace(at, 2, id);
            // True means the method name is known. It holds even if the id belongs to no pending
            // ad or the failure text is not JSON.
            EXPECT_TRUE(ads.Receive(method, arg));
        }
        EXPECT_EQ(out.successes, c.successes);
        EXPECT_EQ(out.errors, c.errors);
    }
}

TEST_F(HostAdSdkTest, AHostWithoutAdsFailsTheAdAtTheNextMessageNotInsideShow) {
    host->offersAds = false;
    engine::HostAdSdk ads;
    Outcome out;
    ShowReward(ads, out);
    EXPECT_EQ(out.successes + out.errors.size(), 0u) << "no callback inside Show";
    ASSERT_EQ(host->posted.size(), 1u);
    EXPECT_EQ(host->posted[0].first, "onAdFailed");
    // Delivers the stored message by hand, standing in for the message loop; this is the moment
    // the error callback may run.
    ads.Receive(host->posted[0].first, host->posted[0].second);
    EXPECT_EQ(out.errors, std::vector<int>{engine::HostAdSdk::kErrorNoHost});
    EXPECT_EQ(ads.pendingShows(), 0u);
}

TEST_F(HostAdSdkTest, InterstitialsAndBannersUseTheirOwnHostMethods) {
    engine::HostAdSdk ads;
    Outcome out;
    ads.Show(engine::AdSdk::kStyleInter, [&](int c, const std::string&) { out.errors.push_back(c); },
             [&](int style) { out.successes += style == engine::AdSdk::kStyleInter; });
    // The first ad of a new provider gets id 1. The banner below gets 2, so both kinds draw on one
    // counter.
    EXPECT_EQ(host->calls.back(), "ShowInterstitialAd 1");
    ads.Receive("onAdDone", "1");
    EXPECT_EQ(out.successes, 1);

    int shown = 0, closed = 0;
    engine::AdSdk::BannerCallbacks cb;
    cb.shown = [&](int handle) { shown = handle; };
    cb.closed = [&] { ++closed; };
    ads.ShowBanner(1, cb);
    // The 2 is the request's id and the 1 is the argument given to `ShowBanner`.
    EXPECT_EQ(host->calls.back(), "ShowBannerAd 2 1");
    // Ties request 2 to the host's handle 41. From here on the banner is closed and reported
    // closed by handle, not by id.
    ads.Receive("onBannerShown", R"({"id":"2","handle":41})");
    EXPECT_EQ(shown, 41);
    ads.CloseBanner(41);
    EXPECT_EQ(host->calls.back(), "CloseBannerAd 41");
    ads.Receive("onBannerClosed", "41");
    // A repeated close for the same handle must not run the callback again, so `closed` stays at
    // 1.
    ads.Receive("onBannerClosed", "41");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads.Receive("onSomethingElse", ""));
}

}  // namespace
