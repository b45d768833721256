// The remote-configuration manager: the verification switches the host pushes (they start off at every
// launch and are never stored), the host's remote-config methods, and the JSON entry point of the game scene.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Listeners.h"

namespace game {

class SDK_CP_Manager {
public:
    // Created on first use. Main thread.
    static SDK_CP_Manager& Inst();
    // Back to the launch state (tests).
    static void ResetInstance();

    // A remote switch is on only for the exact text "true".
    static bool IsOn(std::string_view text) { return text == "true"; }

    bool BVerifySkipOn() const { return bVerifySkipOn; }
    // Stores the switch and tells the listeners (the verification window shows or hides its close icon).
    void SetBVerifySkipOn(bool on);
    engine::Listeners<bool> verifySkipChanged;

    // Check identities with the online ID-check service.
    bool BRealIDVerification = false;
    // The running version is in the remotely configured version list.
    bool BVerifyCurrentVersion = false;

    // Whether the host activity is there (asked once, then kept).
    bool GetActivity();
    // The host's remote value for a key; none without a host activity.
    std::optional<std::string> GetConfigValueForKey(const std::string& key);
    // Asks the host to push its remote configuration again.
    void RequestConfigValueFromAndroid();

    // The game scene's SetRemoteConfigValue: the ad and verification-skip switches and the share code as
    // one JSON text, applied at once.
    void SetRemoteConfigValue(const std::string& jsonStr);

private:
    SDK_CP_Manager() = default;
    bool bVerifySkipOn = false;
    std::optional<bool> activity;
};

}  // namespace game
