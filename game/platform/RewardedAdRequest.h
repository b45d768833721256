// The main controller's rewarded-ad request: the loading window, the pending success and failure chains,
// the "gg_sb" tip and the unknown-type check. The services it needs come in through AdRequestServices so
// the main controller can pass the real window manager, tips, timers and texts.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct AdRequestServices {
    std::function<void()> openLoading;   // open "PanelLoading"
    std::function<void()> closeLoading;  // close "PanelLoading"
    std::function<void(const std::string& tip)> showTip;
    // Runs the action after this many seconds of real time (a timer that ignores the time scale).
    std::function<void(float seconds, std::function<void()> action)> delayRealSeconds;
    std::function<std::string(const std::string& key)> getLanguage;
};

class RewardedAdRequest {
public:
    static constexpr int kFirstAdType = 0;  // zaixianshuangbei
    static constexpr int kLastAdType = 8;   // goumailibao
    static constexpr float kNotPlayableCloseSeconds = 2;
    static constexpr const char* kFailTipKey = "gg_sb";

    explicit RewardedAdRequest(AdRequestServices services = {}) : services_(std::move(services)) {}
    void SetServices(AdRequestServices services) { services_ = std::move(services); }

    // Asks for a rewarded video; exactly one of the two actions runs later, on the main thread. onFail may
    // be empty. A request made while one is pending joins it: one result runs both.
    void Watch(int adType, std::function<void()> onSuccess, std::function<void()> onFail);
    // The result (the main controller's VideoAdDone).
    void Done(bool watched);

    bool isAd() const { return isAd_; }
    bool loadingOpen() const { return loadingOpen_; }
    int adType() const { return adType_; }
    size_t pendingCount() const { return onSuccess_.size(); }

private:
    void ShowFailTip();
    void OpenLoading();
    void CloseLoading();
    static void RunChain(std::vector<std::function<void()>>& chain);

    AdRequestServices services_;
    std::vector<std::function<void()>> onSuccess_;
    std::vector<std::function<void()>> onFail_;
    int adType_ = kFirstAdType;
    bool isAd_ = false;
    bool loadingOpen_ = false;  // the overlay this request opened is still up
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the delayed close outliving us does nothing
};

}  // namespace game
