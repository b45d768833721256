// Remote switches, the host's remote-config calls and the JSON entry point.
#include "game/platform/SDK_CP_Manager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "game/platform/JsonFromIOS.h"
#include "game/platform/SDK_AD_Manager.h"

namespace game {
namespace {
// Applies the switches that the host sends as JSON and asks the host for remote values.
// SetRemoteConfigValue passes the ad switch to SDK_AD_Manager, the skip switch to the listeners
// and the share code to the clipboard. The calls to the host go through GetActivity first and do
// nothing without an activity.
std::unique_ptr<SDK_CP_Manager>& Self() {
    static std::unique_ptr<SDK_CP_Manager> self;
    return self;
}
}  // namespace

SDK_CP_Manager& SDK_CP_Manager::Inst() {
    auto& self = Self();
    if (!self) self.reset(new SDK_CP_Manager());
    return *self;
}

void SDK_CP_Manager::ResetInstance() { Self().reset(); }

void SDK_CP_Manager::SetBVerifySkipOn(bool on) {
    bVerifySkipOn = on;
    // The listeners run on each call, even when the value is unchanged, and after the new value is
    // stored.
    verifySkipChanged.Invoke(on);
}

bool SDK_CP_Manager::GetActivity() {
    // The empty optional means "not asked yet". A false answer is kept as well, until
    // ResetInstance.
    if (!activity) activity = engine::Host::Get().HasActivity();
    return *activity;
}

std::optional<std::string> SDK_CP_Manager::GetConfigValueForKey(const std::string& key) {
    if (!GetActivity()) return std::nullopt;
    return engine::Host::Get().Call(engine::Host::kActivity, "GetRemoteConfigValue", {key});
}

void SDK_CP_Manager::RequestConfigValueFromAndroid() {
    if (!GetActivity()) return;
    engine::Host::Get().Call(engine::Host::kActivity, "RequestRemoteConfig");
}

void SDK_CP_Manager::SetRemoteConfigValue(const std::string& jsonStr) {
    engine::Log::Info("收到ios发来消息 " + engine::Log::Clip(jsonStr));
    std::optional<JsonFromIOS> v = JsonFromIOS::Parse(jsonStr);
    if (!v) {
        // Garbage from the host must not switch anything off or on.
        engine::Log::Error("remote config: the message is not a JSON object; nothing changed");
        return;
    }
    engine::Log::Info("收到ios发来消息 ad_switch:" + engine::Log::Clip(v->ad_switch) + " verify_skip_on:" + engine::Log::Clip(v->verify_skip_on));
    SDK_AD_Manager::Inst().SetAdSwitch(IsOn(v->ad_switch));
    SetBVerifySkipOn(IsOn(v->verify_skip_on));
    if (!v->zimbo_kouling.empty()) engine::Host::Get().SetClipboard(v->zimbo_kouling);
}

}  // namespace game
