// The ID-check request, its daily limit and the reading of the service's reply codes.
#include "game/platform/verify/AliIDCheckAPI.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Host.h"
#include "engine/platform/Http.h"
#include "game/data/SPrefStore.h"

namespace game {

// Asks a remote service whether a name and an ID number belong together and reduces the outcome to
// one code for the callback. Awake loads the settings; VerifyFromAliyun then takes one of the
// day's tries, sends the form and passes a 200 reply to ResultOfReply. The codes are 0 or 1 for
// the service's isok flag, 2 when no usable answer came, 100 when the day's tries are used up, and
// otherwise the service's own error code, shifted except for 206501. The count lives in
// SPrefStore, not in the component.
LK_REGISTER_COMPONENT(AliIDCheckAPI);

AliIDCheckAPI* AliIDCheckAPI::Inst() {
    if (s_inst) return s_inst.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // Looks for an existing object and component first, so one that has not yet set s_inst is
    // reused rather than doubled.
    engine::GameObject* go = scene->Find(kObjectName);
    if (!go) go = scene->CreateObject(kObjectName);
    if (auto* api = go->GetComponent<AliIDCheckAPI>()) return api;
    return go->AddComponent<AliIDCheckAPI>();
}

void AliIDCheckAPI::Awake() {
    s_inst.Reset(this);
    engine::Host& h = engine::Host::Get();
    host = h.Setting("idCheckHost");
    appcode = h.Setting("idCheckAppCode");
}

void AliIDCheckAPI::OnDestroy() {
    // Cleared only by the current instance: a newer one may have taken over in its Awake.
    if (s_inst.get() == this) s_inst.Reset();
}

int AliIDCheckAPI::TodayCount() {
    engine::DateTime now = engine::Clock::Now();
    engine::DateTime day = SPrefStore::GetDateTime(kCountDay, engine::DateTime::MinValue());
    // The year is compared as well because day numbers repeat each year. On a first run the
    // MinValue default differs from today, so the count starts at 0.
    if (day.Year() != now.Year() || day.DayOfYear() != now.DayOfYear()) {
        SPrefStore::SetInt(countToday, 0);
        SPrefStore::SetDateTime(kCountDay, now);
    }
    return SPrefStore::GetInt(countToday, 0);
}

void AliIDCheckAPI::VerifyFromAliyun(const std::string& name, const std::string& id,
                                     std::function<void(std::int64_t)> callback) {
    auto answer = [callback](std::int64_t code) {
        if (callback) callback(code);
    };
    int count = TodayCount();
    if (count >= countMax) {
        answer(100);
        return;
    }
    SPrefStore::SetInt(countToday, count + 1);

    std::string address = host + path;
    engine::Log::Error("aliyun请求地址：" + engine::Log::Clip(address));
    if (host.empty() || appcode.empty()) {
        // A build without the service's settings cannot check anyone online; the player may try again.
        engine::Log::Error("the ID-check service is not configured (idCheckHost / idCheckAppCode)");
        answer(2);
        return;
    }
    engine::HttpRequest request;
    request.method = method;
    request.url = address;
    // Both values are percent-encoded: a name or number can never add a field of its own to the form.
    request.body = "cardNo=" + engine::Http::Encode(id) + "&realName=" + engine::Http::Encode(name);
    request.headers = {{"Authorization", "APPCODE " + appcode},
                       {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}};
    request.timeoutSeconds = timeoutSeconds;
    engine::Ref<AliIDCheckAPI> self(this);
    engine::Http::Get().Send(std::move(request), [self, answer](const engine::HttpResponse& r) {
        if (!self) return;  // the scene went away meanwhile
        if (!r.completed) {
            engine::Log::Error(engine::Log::Clip(r.error));
            answer(2);
            return;
        }
        if (r.status != 200) {
            engine::Log::Errorf("aliyun返回码：{}", r.status);
            answer(2);
            return;
        }
        engine::Log::Error("aliyun返回：" + engine::Log::Clip(r.body));
        answer(ResultOfReply(r.body));
    });
}

std::int64_t AliIDCheckAPI::ResultOfReply(const std::string& body) {
    engine::Json reply;
    try {
        reply = engine::ParseJson(body);
    } catch (const std::exception& e) {
        engine::Log::Errorf("aliyun返回无法解析：{}", engine::Log::Clip(e.what()));
        return 2;
    }
    if (!reply.is_object() || !reply.contains("error_code") || !reply["error_code"].is_number_integer()) {
        engine::Log::Error("aliyun返回缺少error_code");
        return 2;
    }
    std::int64_t errorCode = reply["error_code"].get<std::int64_t>();
    std::string reason = reply.contains("reason") && reply["reason"].is_string() ? reply["reason"].get<std::string>() : "";
    bool isok = false;
    if (auto it = reply.find("result"); it != reply.end() && it->is_object()) {
        if (auto ok = it->find("isok"); ok != it->end() && ok->is_boolean()) isok = ok->get<bool>();
    }
    engine::Log::Errorf("aliyun验证返回-错误ID:{} 原因:{} 结果:{}", errorCode, engine::Log::Clip(reason), isok ? "True" : "False");
    if (errorCode == 206501) return 206501;
    if (errorCode == 0) return isok ? 0 : 1;
    engine::Log::Errorf("aliyun返回错误码异常！error_code：{}", errorCode);
    return errorCode + 10000;
}

}  // namespace game
