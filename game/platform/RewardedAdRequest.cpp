// The rewarded-ad request and its result.
#include "game/platform/RewardedAdRequest.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/platform/SDK_AD_Manager.h"

namespace game {

void RewardedAdRequest::Watch(int adType, std::function<void()> onSuccess, std::function<void()> onFail) {
    // One overlay however many requests join: the one result closes one overlay, and a second one left
    // behind would swallow every tap.
    OpenLoading();
    SDK_AD_Manager& ads = SDK_AD_Manager::Inst();
    if (!ads.sdk() || ads.IsVideoAdPlayable()) {
        // A request made while one is pending joins the video already asked for: asking again would put
        // a second video on screen and bring a second result for chains the first one already ran.
        bool pending = isAd_;
        adType_ = adType;
        onSuccess_.push_back(std::move(onSuccess));
        onFail_.push_back(std::move(onFail));
        isAd_ = true;
        if (!pending) ads.ShowVideoAd(-1);
        return;
    }
    if (onFail) {
        std::vector<std::function<void()>> now{std::move(onFail)};
        RunChain(now);
    }
    ShowFailTip();
    if (isAd_) return;  // the pending request's result closes the overlay
    if (services_.delayRealSeconds)
        // A request made in the meantime keeps the overlay until its own result.
        services_.delayRealSeconds(kNotPlayableCloseSeconds, [this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.lock() && !isAd_) CloseLoading();
        });
    else
        CloseLoading();
}

void RewardedAdRequest::OpenLoading() {
    if (loadingOpen_) return;
    loadingOpen_ = true;
    if (services_.openLoading) services_.openLoading();
}

void RewardedAdRequest::CloseLoading() {
    if (!loadingOpen_) return;
    loadingOpen_ = false;
    if (services_.closeLoading) services_.closeLoading();
}

void RewardedAdRequest::Done(bool watched) {
    CloseLoading();
    // Taken and cleared before any action runs, so an action that asks for another ad, or throws, can
    // never make an action run twice.
    auto success = std::move(onSuccess_);
    auto fail = std::move(onFail_);
    onSuccess_.clear();
    onFail_.clear();
    isAd_ = false;
    if (watched) {
        if (adType_ < kFirstAdType || adType_ > kLastAdType) {
            engine::Log::Errorf("未知广告类型：{}", adType_);
            return;
        }
        RunChain(success);
        return;
    }
    RunChain(fail);
    ShowFailTip();
}

void RewardedAdRequest::ShowFailTip() {
    if (!services_.showTip) return;
    services_.showTip(services_.getLanguage ? services_.getLanguage(kFailTipKey) : std::string(kFailTipKey));
}

// Each action belongs to a different button: one that throws is logged and the others still run.
void RewardedAdRequest::RunChain(std::vector<std::function<void()>>& chain) {
    for (auto& action : chain) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        } catch (...) {
            engine::Log::Error("rewarded ad: an action threw something that is not an exception");
        }
    }
}

}  // namespace game
