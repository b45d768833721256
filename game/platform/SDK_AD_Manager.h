// The ad manager: one instance in front of the ad adapter. Rewarded videos always go through; interstitials,
// full-screen videos and banners only while the remote ad switch is on.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/platform/SDK_AD_Base.h"

namespace engine {
class Behaviour;
}

namespace game {

class IAdResultReceiver;

class SDK_AD_Manager {
public:
    static constexpr const char* kGameSceneTag = "GameScene";

    // Created on first use (main thread); later calls from the SDK's threads find it.
    static SDK_AD_Manager& Inst();
    // Destroys the instance and its adapter, dropping callbacks not yet delivered (tests, shutdown).
    static void DestroyInstance();

    // The completion of the pending full-screen video request.
    static inline std::function<void()> OnFullScreenAdDone;

    bool AdSwitch() const { return adSwitch; }
    void SetAdSwitch(bool on) { adSwitch = on; }

    SDK_AD_Base* sdk() const { return sdk_.get(); }
    void CreateSdkAd();
    // Replaces the adapter (tests; nullptr: no adapter).
    void SetSdk(std::unique_ptr<SDK_AD_Base> sdk);

    // Who takes the video results: the scene object tagged "GameScene", or else a receiver set here that
    // lives outside the scene (tests). Main thread.
    IAdResultReceiver* GameScene();
    void SetResultReceiver(IAdResultReceiver* receiver) { receiver_ = receiver; }
    // The behaviour that owns the adapter's timed start: the game scene, or else the bridge object.
    engine::Behaviour* RoutineOwner();

    void Init();
    void Destroy();
    void LoadSplashAd();
    void SetVideoReward(bool beRewarded);
    void LoadVideoAd();
    bool IsVideoAdPlayable();
    void ShowVideoAd(int videoAdUnit);
    // Any thread.
    void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked);
    void ShowFullScreenVideoAd(std::function<void()> onFinish);
    // Runs and clears OnFullScreenAdDone (main thread).
    void FullScreenAdDone();
    void LoadFullScreenVideoAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd(int interAdUnit);
    void LoadBannerAD();
    void ReloadBannerAD();
    void ShowBannerAD();
    void SetBannerShow(bool bShow);
    int GetBannerAdHeight();
    int GetBannerAdWidth();
    void SetPosition(int x, int y);
    void SetBannerGravity(int g1, int g2, int distance);
    void OnApplicationPause(bool pauseStatus);
    bool IsNetworkReachability();

private:
    SDK_AD_Manager();
    engine::GameObject* GameSceneObject();

    std::unique_ptr<SDK_AD_Base> sdk_;
    engine::Ref<engine::GameObject> gameSceneInst;
    IAdResultReceiver* receiver_ = nullptr;
    bool adSwitch = false;
};

}  // namespace game
