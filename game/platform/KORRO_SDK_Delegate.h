// The scene component the handset vendor's ad SDK calls by name with its interstitial and video events.
// Its object's name must match the one the phone side calls.
#pragma once
#include <atomic>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/HostReceiver.h"
#include "game/platform/ENUM_AD_STATE.h"

namespace game {

class KORRO_SDK_Delegate : public engine::Behaviour, public engine::HostReceiver {
public:
    static inline std::atomic<bool> isVideoAdPlayable{false};
    static inline std::atomic<ENUM_AD_STATE> InterstitialAdState{ENUM_AD_STATE::NONE};

    KORRO_SDK_Delegate();

    void onAdShow_interstitial(const std::string& msg);
    void onAdFailed_interstitial(const std::string& msg);
    void onAdReady_interstitial(const std::string& msg);
    void onAdClick_interstitial(const std::string& msg);
    void onAdClosed_interstitial(const std::string& msg);
    void onAdLoad_video(const std::string& msg);
    void onAdFailed_video(const std::string& msg);
    void onVideoStart_video(const std::string& msg);
    void onVideoCloseAfterComplete_video(const std::string& msg);
    void onVideoError_video(const std::string& msg);
    void onFrequency_video(const std::string& msg);
    void onNetError_video(const std::string& msg);
    void onRequestLimit_video(const std::string& msg);
};

}  // namespace game
