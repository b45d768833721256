// Signed reporting requests to the channel platform and its two verification messages.
#include "game/platform/analytics/SDK_GA_BRINDLE.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Md5.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

// Reports registrations, logins, ads and custom events to the channel platform as signed
// addresses, and asks it about identity checks. The host methods set up in the constructor split
// comma-separated text and call the On... methods, each of which builds a query for Send; Send
// signs it and only logs the reply. Awake has to run first, as it reads the device id, addresses
// and keys. Verification goes through SendVerify instead, and its replies are kept in SPrefStore
// and passed to the caller's action.
LK_REGISTER_COMPONENT(SDK_GA_BRINDLE);

namespace {
using engine::Http;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Reads an integer field of a reply; 0 when missing or not a number.
// A verification reply as JSON; none (with the error logged) when it does not parse.
std::optional<engine::Json> ParseVerifyReply(const std::string& body) {
    try {
        return engine::ParseJson(body);
    } catch (const std::exception& e) {
        engine::Log::Errorf("斑鸠返回无法解析：{}", engine::Log::Clip(e.what()));
        return std::nullopt;
    }
}

int IntField(const engine::Json& j, const char* name) {
    auto it = j.find(name);
    // A number sent as text, such as "10000", or as 1.0 counts as 0 too.
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}
// The channel travels as a number; a channel name that is not one goes as text.
nlohmann::ordered_json ChannelValue(const std::string& channel) {
    long long n = 0;
    auto [p, ec] = std::from_chars(channel.data(), channel.data() + channel.size(), n);
    // The whole text must be digits, with an optional minus: "1000" is sent as the number 1000,
    // while "12a", an empty name or a number too big for long long stays text.
    if (ec == std::errc() && p == channel.data() + channel.size() && !channel.empty()) return n;
    return channel;
}
}  // namespace

SDK_GA_BRINDLE::MD5Manager& SDK_GA_BRINDLE::MD5Manager::Inst() {
    static MD5Manager self;
    return self;
}

std::string SDK_GA_BRINDLE::MD5Manager::GetMD5Hash(std::string_view input) const { return engine::Md5::Hex(input); }

bool SDK_GA_BRINDLE::MD5Manager::VerifyMD5Hash(std::string_view input, std::string_view hash) const {
    // Only the given hash is lowered, so upper-case input matches as long as Md5::Hex returns
    // lower-case digits.
    return GetMD5Hash(input) == Lower(hash);
}

namespace {
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t at = text.find(',', from);
        // Empty parts are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty part.
        // The result is therefore never empty, and callers may read p[0] unchecked. A comma inside
        // a value cannot be expressed.
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

std::optional<int> Whole(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Accepts a number only if it fills the text: "12" gives 12, while "12x", " 12", "+12", "" and
    // values that overflow int give none.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

SDK_GA_BRINDLE::SDK_GA_BRINDLE() {
    AnswerHostMethod("OnRegister", [this](const std::string& a) {
        auto p = SplitCommas(a);
        p.resize(4);
        OnRegister(p[0], p[1], p[2], p[3]);
    });
    AnswerHostMethod("OnLogin", [this](const std::string&) { OnLogin(); });
    AnswerHostMethod("OnVideoReward", [this](const std::string& a) {
        auto p = SplitCommas(a);
        p.resize(2);
        if (auto type = Whole(p[0])) OnVideoReward(*type, p[1]);
        else engine::Log::Error("OnVideoReward needs \"type,slot\", not \"" + engine::Log::Clip(a) + "\"");
    });
    AnswerHostMethod("OnAdShow", [this](const std::string& a) {
        auto p = SplitCommas(a);
        p.resize(2);
        if (auto type = Whole(p[0])) OnAdShow(static_cast<EBRINDLE_AD_TYPE>(*type), p[1]);
        else engine::Log::Error("OnAdShow needs \"type,adid\", not \"" + engine::Log::Clip(a) + "\"");
    });
    AnswerHostMethod("OnCustomEvent", [this](const std::string& a) {
        auto p = SplitCommas(a);
        auto type = Whole(p[0]);
        if (!type) {
            engine::Log::Error("OnCustomEvent needs \"type,param1,...\", not \"" + engine::Log::Clip(a) + "\"");
            return;
        }
        OnCustomEvent(*type, std::vector<std::string>(p.begin() + 1, p.end()));
    });
}

// Looks in s_inst, then for the component on the named object, and creates what is missing. Null
// means there is no current scene, so callers have to check.
SDK_GA_BRINDLE* SDK_GA_BRINDLE::Inst() {
    if (s_inst) return s_inst.get();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* go = scene->Find(kObjectName);
    if (!go) go = scene->CreateObject(kObjectName);
    if (auto* c = go->GetComponent<SDK_GA_BRINDLE>()) return c;
    return go->AddComponent<SDK_GA_BRINDLE>();
}

void SDK_GA_BRINDLE::Awake() {
    s_inst.Reset(this);
    engine::Host& h = engine::Host::Get();
    imeiID = h.DeviceUniqueId();
    serverUrl = h.Setting("channelServerUrl");
    key = h.Setting("channelSignKey");
    verifyUrl = h.Setting("channelVerifyUrl");
    verifyKey = h.Setting("channelVerifyKey");
}

void SDK_GA_BRINDLE::OnDestroy() {
    // Only the registered instance clears the reference, so destroying a duplicate leaves the
    // current one in place.
    if (s_inst.get() == this) s_inst.Reset();
}

SDK_GA_BRINDLE::Query& SDK_GA_BRINDLE::Query::Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string SDK_GA_BRINDLE::Query::Raw() const {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : "&") + name + "=" + value;
    return out;
}

std::string SDK_GA_BRINDLE::Query::Encoded() const {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : "&") + name + "=" + Http::Encode(value);
    return out;
}

std::string SDK_GA_BRINDLE::SignedAddress(const std::string& endpoint, const Query& query) const {
    return serverUrl + endpoint + query.Encoded() + "&sign=" + MD5Manager::Inst().GetMD5Hash(key + query.Raw());
}

void SDK_GA_BRINDLE::Send(const std::string& endpoint, const Query& query, const std::string& label) {
    std::string address = SignedAddress(endpoint, query);
    engine::Log::Error(label + address);
    if (serverUrl.empty()) {
        engine::Log::Error("the channel platform's address is not configured (channelServerUrl)");
        return;
    }
    engine::HttpRequest request;
    request.url = address;
    Http::Get().Send(std::move(request), [](const engine::HttpResponse& r) {
        if (!r.completed) {
            engine::Log::Error(engine::Log::Clip(r.error));
            return;
        }
        if (r.status != 200) return;
        try {
            engine::Json reply = engine::ParseJson(r.body);
            std::string message = reply.value("message", std::string());
            engine::Log::Infof("brindleSDK返回---code:{} message:{}", IntField(reply, "code"), engine::Log::Clip(message));
        } catch (const std::exception& e) {
            engine::Log::Errorf("brindleSDK返回无法解析：{}", engine::Log::Clip(e.what()));
        }
    });
}

void SDK_GA_BRINDLE::ReadChannel() {
    engine::Host& h = engine::Host::Get();
    if (auto main = h.Call(engine::Host::kActivity, "GetMainChannel"); main && !main->empty()) {
        channel = *main;
        engine::Log::Error("获取主包渠道号：" + engine::Log::Clip(channel));
    }
    if (channel == "1000") {
        if (auto sub = h.Call(engine::Host::kActivity, "GetChannel"); sub && !sub->empty()) {
            channel = *sub;
            engine::Log::Info("获取分包渠道号：" + engine::Log::Clip(channel));
        }
    }
}

SDK_GA_BRINDLE::Query SDK_GA_BRINDLE::RegisterQuery(const std::string& imei1, const std::string& imei2,
                                                   const std::string& mac, const std::string& oaid) const {
    Query q;
    q.Add("channel", channel);
    if (!imei1.empty()) q.Add("imei1", imei1);
    if (!imei2.empty()) q.Add("imei2", imei2);
    if (!mac.empty()) q.Add("mac", mac);
    if (!oaid.empty()) q.Add("oaid", oaid);
    return q.Add("openid", imeiID);
}

void SDK_GA_BRINDLE::OnRegister(const std::string& imei1, const std::string& imei2, const std::string& mac,
                                const std::string& oaid) {
    // Has to come before the query is built, which reads channel. The verification messages use
    // the same field later.
    ReadChannel();
    Send(registerStr, RegisterQuery(imei1, imei2, mac, oaid), "斑鸠SDK-注册：");
}

void SDK_GA_BRINDLE::OnLogin() { Send(loginStr, Query().Add("openid", imeiID), "斑鸠SDK-登录："); }

void SDK_GA_BRINDLE::OnVideoReward(int type, const std::string& videoSlotID) {
    Send(videoStr, Query().Add("openid", imeiID).Add("type", std::to_string(type)).Add("videoid", videoSlotID),
         "斑鸠SDK-激励视频：");
}

void SDK_GA_BRINDLE::OnAdShow(EBRINDLE_AD_TYPE adType, const std::string& adID) {
    Send(adStr, Query().Add("adid", adID).Add("openid", imeiID).Add("type", std::to_string(static_cast<int>(adType))),
         "斑鸠SDK-其他广告：");
}

// Doubles as the list of accepted types: OnCustomEvent refuses a type with empty text, so a new
// type must be added here before it can be sent. The text itself goes only into the log label.
std::string_view SDK_GA_BRINDLE::EventText(int type) {
    switch (type) {
        case 1001: return "关卡";
        case 5001: return "UI触发-家具界面";
        case 5002: return "UI触发-仓库界面";
        case 8001: return "激励视频-金币奖励";
        case 8002: return "激励视频-三选一宝箱";
        case 8003: return "激励视频-道具奖励";
        case 8004: return "激励视频-色板奖励";
        case 8005: return "激励视频-解锁家具";
        case 8006: return "激励视频-启动后30秒无操作";
        case 8007: return "激励视频-结算领奖";
        case 9003: return "启动APP";
        default: return {};
    }
}

SDK_GA_BRINDLE::Query SDK_GA_BRINDLE::CustomQuery(int type, const std::vector<std::string>& objs) const {
    Query q;
    q.Add("openid", imeiID);
    for (size_t i = 0; i < objs.size(); ++i) q.Add(fmt::format("param{}", i + 1), objs[i]);
    return q.Add("type", std::to_string(type));
}

void SDK_GA_BRINDLE::OnCustomEvent(int type, const std::vector<std::string>& objs) {
    std::string_view text = EventText(type);
    if (text.empty()) {
        engine::Log::Errorf("斑鸠自定义事件type异常：{}", type);
        return;
    }
    Send(customStr, CustomQuery(type, objs), "斑鸠SDK-自定义事件-" + std::string(text) + "：");
}

// ---------------------------------------------------------------- verification (dormant)

void SDK_GA_BRINDLE::SendVerify(const std::string& json, std::function<void(const std::string&)> onReply) {
    std::string address = verifyUrl + "VerifyId?param=" + Http::Encode(json);
    engine::Log::Error("斑鸠请求地址：" + address);
    if (verifyUrl.empty()) {
        engine::Log::Error("the channel platform's verification address is not configured (channelVerifyUrl)");
        return;
    }
    engine::HttpRequest request;
    request.url = address;
    request.headers = {{"GameID", gameId}, {"Key", verifyKey}};
    engine::Ref<SDK_GA_BRINDLE> self(this);
    Http::Get().Send(std::move(request), [self, onReply = std::move(onReply)](const engine::HttpResponse& r) {
        if (!self) return;
        if (!r.completed) {
            engine::Log::Error(engine::Log::Clip(r.error));
            return;
        }
        if (r.status != 200) return;
        onReply(r.body);
    });
}

void SDK_GA_BRINDLE::RequestNeedVerify(std::function<void(bool, int)> action) {
    // Wraps the action so that the branches below can call it even when it is empty.
    auto act = [action](bool need, int limit) {
        if (action) action(need, limit);
    };
    // A stored 1 (VerifyID succeeded) or 2 (no check needed, set below) answers at once without a
    // request.
    if (SPrefStore::GetInt(PrefKeys::bVerifyStr, 0) != 0) {
        act(false, 0);
        return;
    }
    // Fields in the order the platform documents them.
    nlohmann::ordered_json msg = {{"MsgID", 10000}, {"ChannelID", ChannelValue(channel)}};
    SendVerify(msg.dump(), [act](const std::string& body) {
        std::optional<engine::Json> parsed = ParseVerifyReply(body);
        if (!parsed) return;
        const engine::Json& reply = *parsed;
        int msgId = IntField(reply, "MsgID"), ret = IntField(reply, "RetCode"), limit = IntField(reply, "VerifyIdTime");
        engine::Log::Infof("brindle是否需要实名验证返回---消息ID:{} 返回码:{} 每日认证失败的次数限制:{}", msgId, ret, limit);
        // Both messages use the same VerifyId address and differ only in MsgID, so a reply with
        // another id is not taken as the answer.
        if (msgId != 10000) {
            engine::Log::Errorf("斑鸠请求是否需验证返回值错误--MsgID:{}", msgId);
            return;
        }
        // Kept for VerifyID, which compares it with the failures counted in verifyToday.
        SPrefStore::SetInt(PrefKeys::verifyLimit, limit);
        if (ret == 1) {
            act(true, limit);
        } else {
            // Makes later calls stop at the stored-value check above.
            SPrefStore::SetInt(PrefKeys::bVerifyStr, 2);
            act(false, 0);
        }
    });
}

void SDK_GA_BRINDLE::VerifyID(const std::string& name, const std::string& id, std::function<void(int, int)> action) {
    if (SPrefStore::GetInt(PrefKeys::verifyLimit, 0) < SPrefStore::GetInt(PrefKeys::verifyToday, 0)) {
        engine::Log::Error("今日验证次数达到上限");
        return;
    }
    nlohmann::ordered_json msg = {{"PeopleName", name}, {"PeopleID", id}, {"MsgID", 10001}, {"ChannelID", ChannelValue(channel)}};
    // With the replace handler, invalid UTF-8 in the name or id becomes a replacement character;
    // the default handler would throw. The -1 keeps the JSON on one line.
    std::string json = msg.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    SendVerify(json, [action](const std::string& body) {
        std::optional<engine::Json> parsed = ParseVerifyReply(body);
        if (!parsed) return;
        const engine::Json& reply = *parsed;
        int msgId = IntField(reply, "MsgID"), ret = IntField(reply, "RetCode"), age = IntField(reply, "Age");
        engine::Log::Infof("brindle实名验证返回---消息ID:{} 返回码:{} 用户年龄:{}", msgId, ret, age);
        if (msgId != 10001) {
            engine::Log::Errorf("斑鸠实名验证返回值错误--MsgID:{}", msgId);
            return;
        }
        // Code 0 stores the 1 that lets RequestNeedVerify answer without asking again; other codes
        // add one to the failure count. The action gets the code and age in both cases.
        if (ret == 0) SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
        else SPrefStore::SetInt(PrefKeys::verifyToday, SPrefStore::GetInt(PrefKeys::verifyToday, 0) + 1);
        if (action) action(ret, age);
    });
}

}  // namespace game
