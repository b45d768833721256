// Device identifiers for reporting: IMEI or MEID by the Android level, else the OAID from the phone's
// helper. The result callback runs at most once per request, on the main thread.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class DeviceIDHelperObject;

class DeviceIDHelper {
public:
    using Callback = std::function<void(std::optional<std::string> error, std::vector<std::string> ids)>;
    static constexpr const char* helperName = "DeviceHelper_Instance_Dont_Delete";
    static constexpr const char* kPhonePermission = "android.permission.READ_PHONE_STATE";
    static constexpr float kPermissionWaitSeconds = 30;
    static constexpr float kOaidWaitSeconds = 5;

    static DeviceIDHelper& inst();

    void getDeviceID(Callback cbFunc, bool onlyOAID);
    // The OAID helper's answer (the waiting object's "onOAIDRecv").
    void onOAIDRecv(const std::string& oaid);
    bool pending() const { return static_cast<bool>(cbFunc); }

private:
    void ReadIds(bool onlyOAID);
    void Finish(std::optional<std::string> error, std::vector<std::string> ids);
    void FailWithDeviceId(const std::string& error);
    DeviceIDHelperObject* Helper();

    Callback cbFunc;
    engine::Ref<DeviceIDHelperObject> helper;
};

}  // namespace game
