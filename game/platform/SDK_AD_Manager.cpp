// The ad manager's calls, the switch gate and where results go.
#include "game/platform/SDK_AD_Manager.h"

#include <exception>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/Host.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/IAdResultReceiver.h"
#include "game/platform/SDK_AD_KPX.h"

namespace game {
namespace {

// Forwards the game's ad calls to one replaceable adapter and brings the results back. A rewarded
// result goes from the adapter's listener through VideoAdDone to the adapter again, then over the
// bridge's queue to whatever GameScene() finds. A full-screen request instead leaves its
// completion in the static OnFullScreenAdDone, which FullScreenAdDone takes out and runs.
// g_instLock guards only the instance pointer, not the instance's members.
std::mutex g_instLock;
std::unique_ptr<SDK_AD_Manager> g_inst;

// Gives the first component that is a T and is not being destroyed, or null. The dynamic_cast lets
// T be an interface such as IAdResultReceiver.
template <class T>
T* ComponentOf(engine::GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

}  // namespace

SDK_AD_Manager& SDK_AD_Manager::Inst() {
    std::lock_guard lock(g_instLock);
    if (!g_inst) g_inst.reset(new SDK_AD_Manager());
    return *g_inst;
}

void SDK_AD_Manager::DestroyInstance() {
    SDK_AD_Manager* current = nullptr;
    {
        // The lock covers only the pointer read. Held during Destroy, it would block a listener
        // that calls Inst() in the meantime.
        std::lock_guard lock(g_instLock);
        current = g_inst.get();
    }
    // While the instance is still reachable: a listener running on the provider's thread may need it.
    if (current) current->Destroy();
    std::unique_ptr<SDK_AD_Manager> gone;
    {
        std::lock_guard lock(g_instLock);
        gone = std::move(g_inst);
    }
    gone.reset();
    // The completion is static and would otherwise outlive the instance and be run by the next
    // one.
    OnFullScreenAdDone = nullptr;
}

// Runs while Inst() holds g_instLock, which is not recursive, so nothing reached from here may
// call Inst().
SDK_AD_Manager::SDK_AD_Manager() {
    engine::Log::Error("创建广告SDK");
    CreateSdkAd();
    GameSceneObject();
}

void SDK_AD_Manager::CreateSdkAd() { SetSdk(std::make_unique<SDK_AD_KPX>(engine::AdSdk::Get())); }

void SDK_AD_Manager::SetSdk(std::unique_ptr<SDK_AD_Base> sdk) {
    // Destroy comes before the old adapter is deleted: SDK_AD_KPX's destructor does not cancel the
    // provider's callbacks, and those capture this.
    if (sdk_) sdk_->Destroy();
    sdk_ = std::move(sdk);
}

engine::GameObject* SDK_AD_Manager::GameSceneObject() {
    // The lookup is repeated only while the reference is empty, so a call made before the scene
    // exists gives null and a later one can still find it.
    if (!gameSceneInst)
        if (engine::Scene* scene = engine::Scene::Current()) gameSceneInst = scene->FindWithTag(kGameSceneTag);
    return gameSceneInst.get();
}

IAdResultReceiver* SDK_AD_Manager::GameScene() {
    if (auto* r = ComponentOf<IAdResultReceiver>(GameSceneObject())) return r;
    return receiver_;
}

engine::Behaviour* SDK_AD_Manager::RoutineOwner() {
    // Casts across from the receiver interface to Behaviour; a receiver that is not a Behaviour
    // also falls back to the bridge.
    if (auto* b = dynamic_cast<engine::Behaviour*>(ComponentOf<IAdResultReceiver>(GameSceneObject()))) return b;
    return AndroidAgent::Instance();
}

void SDK_AD_Manager::Init() {
    if (!sdk_) return;
    AndroidAgent::Instance();
    sdk_->Init();
}

void SDK_AD_Manager::Destroy() {
    if (sdk_) sdk_->Destroy();
}

void SDK_AD_Manager::LoadSplashAd() {
    if (sdk_) sdk_->LoadSplashAd();
}

void SDK_AD_Manager::SetVideoReward(bool beRewarded) {
    if (sdk_) sdk_->SetVideoReward(beRewarded);
}

void SDK_AD_Manager::LoadVideoAd() {
    if (sdk_) sdk_->LoadVideoAd();
}

bool SDK_AD_Manager::IsVideoAdPlayable() { return sdk_ && sdk_->IsVideoAdPlayable(); }

void SDK_AD_Manager::ShowVideoAd(int) {
    // The result comes back through the bridge's queue, so the bridge has to be there.
    AndroidAgent::Instance();
    if (sdk_) {
        sdk_->ShowVideoAd(-1);
        return;
    }
    // Without an adapter the failure is delivered directly, before ShowVideoAd returns, and not
    // through the queue.
    if (IAdResultReceiver* scene = GameScene()) scene->VideoAdDone(false, false);
    else engine::Log::Error("SDK_AD_MANAGER: no game scene to take the video result");
}

void SDK_AD_Manager::VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) {
    engine::Log::Info("SDK_AD_MANAGER --- VideoAdDone");
    if (sdk_) sdk_->VideoAdDone(isSuccessfulView, isCallToActionClicked);
}

void SDK_AD_Manager::ShowFullScreenVideoAd(std::function<void()> onFinish) {
    // Stored before either path, since FullScreenAdDone looks for it there. With the switch off or
    // no adapter, onFinish runs before this method returns.
    OnFullScreenAdDone = std::move(onFinish);
    if (adSwitch && sdk_) {
        AndroidAgent::Instance();
        sdk_->ShowFullScreenVideoAd();
        return;
    }
    FullScreenAdDone();
}

void SDK_AD_Manager::FullScreenAdDone() {
    // Taken out and cleared before it runs, so a completion that requests another full-screen ad
    // does not have its new callback wiped. A second call finds nothing and returns.
    auto done = std::move(OnFullScreenAdDone);
    OnFullScreenAdDone = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void SDK_AD_Manager::LoadFullScreenVideoAd() {
    if (sdk_) sdk_->LoadFullScreenVideoAd();
}

void SDK_AD_Manager::LoadInterstitialAd() {
    if (adSwitch && sdk_) sdk_->LoadInterstitialAd();
}

void SDK_AD_Manager::ShowInterstitialAd(int interAdUnit) {
    if (!adSwitch || !sdk_) return;
    AndroidAgent::Instance();
    sdk_->ShowInterstitialAd(interAdUnit);
}

void SDK_AD_Manager::LoadBannerAD() {
    if (adSwitch && sdk_) sdk_->LoadBannerAD();
}

void SDK_AD_Manager::ReloadBannerAD() {
    if (adSwitch && sdk_) sdk_->ReloadBannerAD();
}

void SDK_AD_Manager::ShowBannerAD() {
    if (adSwitch && sdk_) sdk_->ShowBannerAD();
}

void SDK_AD_Manager::SetBannerShow(bool bShow) {
    if (adSwitch && sdk_) sdk_->SetBannerShow(bShow);
}

int SDK_AD_Manager::GetBannerAdHeight() { return sdk_ ? sdk_->GetBannerAdHeight() : 0; }
int SDK_AD_Manager::GetBannerAdWidth() { return sdk_ ? sdk_->GetBannerAdWidth() : 0; }

void SDK_AD_Manager::SetPosition(int x, int y) {
    if (sdk_) sdk_->SetPosition(x, y);
}

void SDK_AD_Manager::SetBannerGravity(int g1, int g2, int distance) {
    if (sdk_) sdk_->SetBannerGravity(g1, g2, distance);
}

void SDK_AD_Manager::OnApplicationPause(bool pauseStatus) {
    if (sdk_) sdk_->OnApplicationPause(pauseStatus);
}

bool SDK_AD_Manager::IsNetworkReachability() { return engine::Host::Get().NetworkReachable(); }

}  // namespace game
