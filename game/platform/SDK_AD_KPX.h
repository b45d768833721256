// The one ad adapter: drives the provider's KPX ads (rewarded videos, interstitials, a top banner).
#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/AdSdk.h"
#include "game/platform/SDK_AD_Base.h"

namespace game {

class SDK_AD_KPX : public SDK_AD_Base {
public:
    static constexpr int AD_STYLE_REWARD = engine::AdSdk::kStyleReward;
    static constexpr int AD_STYLE_INTER = engine::AdSdk::kStyleInter;
    static constexpr const char* kAppKeySetting = "kpxAppKey";

    // The provider must outlive the adapter; Destroy() before deleting drops the listeners it still holds
    // (not the destructor: at exit the provider may already be gone).
    explicit SDK_AD_KPX(engine::AdSdk& sdk);
    ~SDK_AD_KPX() override;

    const int bannerLocation = 1;
    const bool bFirstShowBanner = true;

    void Init() override;
    // Drops what the provider still has for this adapter.
    void Destroy() override { sdk_.CancelAll(); }
    void ShowVideoAd(int slot) override;
    bool IsVideoAdPlayable() override { return true; }
    void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) override;
    void ShowFullScreenVideoAd() override;
    void ShowInterstitialAd(int slot) override;
    void LoadBannerAD() override { ShowBannerAdTop(); }
    void ReloadBannerAD() override { SetBannerShow(true); }
    void ShowBannerAD() override { ShowBannerAdTop(); }
    void SetBannerShow(bool bShow) override;

    // Asks for the top banner unless one is on screen or a request is in flight.
    void ShowBannerAdTop();
    std::optional<int> mTopBannerAdResult() const;
    bool isRequestingTopBanner() const;
    // The application key from the build settings; no call passes it on and it is never logged.
    bool hasAppKey() const { return !appKey_.empty(); }

private:
    void InitSdk();
    void successListenerReward(int adStyle);
    void errorListenerReward(int code, const std::string& message);
    void successListenerInter(int adStyle);
    void errorListenerInter(int code, const std::string& message);
    void Report(const std::string& line);

    engine::AdSdk& sdk_;
    std::string appKey_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // expires with the adapter
    // Banner callbacks come on the provider's thread.
    mutable std::mutex bannerLock_;
    std::optional<int> topBanner_;
    bool requestingTopBanner_ = false;
};

}  // namespace game
