// Reading device ids through the host, with the permission and OAID waits.
#include "game/platform/DeviceIDHelper.h"

#include <charconv>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Host.h"
#include "game/platform/DeviceIDHelperObject.h"
#include "game/platform/OAIDSdkErrorCode.h"

namespace game {

// Gets device ids in stages and hands them to the one stored callback. getDeviceID stores it, then
// either goes straight to the OAID or asks for the phone permission and lets the waiting object
// poll for it; ReadIds then tries the ids the Android level offers and falls back to the OAID,
// which arrives later through onOAIDRecv. Success and failure both end in Finish, which empties
// cbFunc, and that is how pending() and the OAID wait learn that the request is over.
DeviceIDHelper& DeviceIDHelper::inst() {
    static DeviceIDHelper helper;
    return helper;
}

// Looks for an object of that name before creating one, so an existing one is reused. The same
// name is given to the OAID helper as the address for its answer.
DeviceIDHelperObject* DeviceIDHelper::Helper() {
    if (helper) return helper.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* go = scene->Find(helperName);
    if (!go) go = scene->CreateObject(helperName);
    helper = go->GetComponent<DeviceIDHelperObject>();
    if (!helper) helper = go->AddComponent<DeviceIDHelperObject>();
    return helper.get();
}

void DeviceIDHelper::Finish(std::optional<std::string> error, std::vector<std::string> ids) {
    // The callback is taken out before it runs, so it may start a new request without that one
    // being wiped afterwards.
    auto cb = std::move(cbFunc);
    cbFunc = nullptr;
    if (cb) cb(std::move(error), std::move(ids));
}

// The callback gets the error together with one fallback id, so a non-empty error does not mean an
// empty list.
void DeviceIDHelper::FailWithDeviceId(const std::string& error) {
    Finish(error, {engine::Host::Get().DeviceUniqueId()});
}

void DeviceIDHelper::getDeviceID(Callback cb, bool onlyOAID) {
    if (cbFunc) engine::Log::Warning("DeviceIDHelper: a new request replaces the one still waiting");
    // The replaced request's callback is dropped without being run.
    cbFunc = std::move(cb);
    try {
        if (onlyOAID) {
            ReadIds(true);
            return;
        }
        engine::Host& host = engine::Host::Get();
        host.RequestPermission(kPhonePermission);
        DeviceIDHelperObject* waiter = Helper();
        if (!waiter) {
            FailWithDeviceId("no scene to wait in");
            return;
        }
        waiter->Wait(
            kPermissionWaitSeconds,
            [this] {
                if (!engine::Host::Get().HasPermission(kPhonePermission)) return false;
                // This may start the OAID wait on the same object while the permission check is
                // still running; the object's wait counter keeps the new wait.
                ReadIds(false);
                return true;
            },
            [this] { FailWithDeviceId("wait permission timeout"); });
    } catch (const std::exception& e) {
        FailWithDeviceId(e.what());
    }
}

void DeviceIDHelper::ReadIds(bool onlyOAID) {
    try {
        engine::Host& host = engine::Host::Get();
        int level = host.SdkLevel();
        std::vector<std::string> ids;
        auto read = [&](const char* method) {
            // One id for each of the arguments "0" and "1"; a call without an answer gives an
            // empty text, so the positions hold.
            ids = {host.Call(engine::Host::kPhone, method, {"0"}).value_or(""),
                   host.Call(engine::Host::kPhone, method, {"1"}).value_or("")};
        };
        auto none = [&] { return ids.empty() || (ids[0].empty() && ids[1].empty()); };
        // Level 25 uses getDeviceId, level 27 getImei and then getMeid if both are empty, and
        // level 29 goes straight to the OAID.
        if (!onlyOAID && level <= 25) {
            read("getDeviceId");
        } else if (!onlyOAID && level <= 28) {
            read("getImei");
            if (none()) read("getMeid");
        }
        if (!none()) {
            Finish(std::nullopt, ids);
            return;
        }
        std::string answer =
            host.Call(engine::Host::kOaidHelper, "GetDeviceID", {"activity", helperName, "onOAIDRecv"}).value_or("");
        int code = 0;
        // An answer that does not start with a number leaves code at 0, which ends in the default
        // case.
        std::from_chars(answer.data(), answer.data() + answer.size(), code);
        switch (static_cast<OAIDSdkErrorCode>(code)) {
            case OAIDSdkErrorCode::INIT_ERROR_RESULT_DELAY: break;  // the OAID comes later by message
            case OAIDSdkErrorCode::INIT_ERROR_MANUFACTURER_NOSUPPORT: FailWithDeviceId("不支持的设备厂商"); return;
            case OAIDSdkErrorCode::INIT_ERROR_DEVICE_NOSUPPORT: FailWithDeviceId("不支持的设备"); return;
            case OAIDSdkErrorCode::INIT_ERROR_LOAD_CONFIGFILE: FailWithDeviceId("加载配置文件出错"); return;
            case OAIDSdkErrorCode::INIT_HELPER_CALL_ERROR: FailWithDeviceId("反射调用出错"); return;
            default: FailWithDeviceId("unknow err."); return;
        }
        // The OAID is waited for 5 seconds; after that the request fails once and a late OAID is ignored.
        if (DeviceIDHelperObject* waiter = Helper())
            waiter->Wait(kOaidWaitSeconds, [this] { return !pending(); },
                         [this] { FailWithDeviceId("wait oaid timeout"); });
    } catch (const std::exception& e) {
        FailWithDeviceId(e.what());
    }
}

// The OAID goes third, after two empty places where the phone ids would be.
void DeviceIDHelper::onOAIDRecv(const std::string& oaid) {
    if (!cbFunc) return;
    if (oaid.empty()) FailWithDeviceId("unknow error.");
    else Finish(std::nullopt, {"", "", oaid});
}

}  // namespace game
