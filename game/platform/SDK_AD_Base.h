// The abstract ad adapter behind the ad manager. Everything is empty here except VideoAdDone, which hands
// the result to the main thread.
#pragma once
#include <atomic>

namespace game {

class SDK_AD_Base {
public:
    virtual ~SDK_AD_Base() = default;

    // Set from the SDK's threads, read on the main thread.
    std::atomic<bool> justPlayVideo{false};
    std::atomic<bool> bSuccessfulView{false};
    std::atomic<bool> bCallToActionClicked{false};  // nothing reports clicks

    virtual void Init() {}
    virtual void Destroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void LoadSplashAd() {}
    virtual void LoadVideoAd() {}
    virtual bool IsVideoAdPlayable() { return false; }
    virtual void ShowVideoAd(int) {}
    virtual void ShowFullScreenVideoAd() {}
    // Any thread. Posts the stored flags to the bridge's queue; the game scene gets them on the main thread.
    virtual void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked);
    virtual void LoadFullScreenVideoAd() {}
    virtual void LoadInterstitialAd() {}
    virtual void ShowInterstitialAd(int) {}
    virtual void LoadBannerAD() {}
    virtual void ReloadBannerAD() {}
    virtual void ShowBannerAD() {}
    virtual void SetBannerShow(bool) {}
    virtual int GetBannerAdHeight() { return 0; }
    virtual int GetBannerAdWidth() { return 0; }
    virtual void SetPosition(int, int) {}
    virtual void SetBannerGravity(int, int, int) {}

    void SetVideoReward(bool beRewarded) { bSuccessfulView = beRewarded; }
};

}  // namespace game
