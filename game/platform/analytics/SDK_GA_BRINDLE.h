// The channel platform's reporter: registration, log-in, video, ad and custom events as signed GETs, and the
// platform's identity-verification requests. The host calls these; the game's own flows do not.
// Settings come from the build settings: "channelServerUrl" (ends in "/"), "channelSignKey" (the sign key),
// "channelVerifyUrl" and "channelVerifyKey" (the verification server and its request key). Keys are never
// logged: the logged address carries only the digest.
// The host reaches the reporting operations by name on the object "SDK_GA_BRINDLE", each with one text whose
// parts are separated by commas: OnRegister "imei1,imei2,mac,oaid", OnLogin "", OnVideoReward "type,slot",
// OnAdShow "type,adid", OnCustomEvent "type,param1,param2,...".
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/HostReceiver.h"

namespace game {

enum class EBRINDLE_AD_TYPE { Inter = 1, Banner = 2, Stream = 3, FullScreen = 4 };

class SDK_GA_BRINDLE : public engine::Behaviour, public engine::HostReceiver {
public:
    SDK_GA_BRINDLE();
    static constexpr const char* kObjectName = "SDK_GA_BRINDLE";

    class MD5Manager {
    public:
        static MD5Manager& Inst();
        // 32 lower-case hexadecimal digits of the UTF-8 bytes.
        std::string GetMD5Hash(std::string_view input) const;
        bool VerifyMD5Hash(std::string_view input, std::string_view hash) const;
    };

    // The component (made with its object when missing); null without a scene.
    static SDK_GA_BRINDLE* Inst();

    std::string serverUrl;
    std::string registerStr = "Register?";
    std::string loginStr = "Login?";
    std::string videoStr = "Video?";
    std::string customStr = "Event?";
    std::string adStr = "Ad?";
    std::string imeiID;
    std::string key;
    std::string channel = "1000";
    std::string verifyUrl;
    std::string verifyKey;
    std::string gameId = "23";

    void OnRegister(const std::string& imei1, const std::string& imei2, const std::string& mac,
                    const std::string& oaid);
    void OnLogin();
    void OnVideoReward(int type, const std::string& videoSlotID);
    void OnAdShow(EBRINDLE_AD_TYPE adType, const std::string& adID);
    void OnCustomEvent(int type, const std::vector<std::string>& objs);

    // The text of a custom event type; empty for a type the platform does not know.
    static std::string_view EventText(int type);

    // Whether the platform wants an identity check; `action(needed, dailyFailureLimit)`.
    void RequestNeedVerify(std::function<void(bool, int)> action);
    // `action(retCode, age)`; not called when today's failures passed the limit or the reply is not ours.
    void VerifyID(const std::string& name, const std::string& id, std::function<void(int, int)> action);

    // A request's fields in order. The platform signs the values as they are; they are percent-encoded only
    // to travel in the address, so a value holding a space, '&' or '=' stays one value and its sign still holds.
    struct Query {
        std::vector<std::pair<std::string, std::string>> fields;
        Query& Add(std::string name, std::string value);
        // "name=value&name=value" with the values as they are: the text that is signed.
        std::string Raw() const;
        // The same with every value percent-encoded: the text that is sent.
        std::string Encoded() const;
    };

    // The query of each endpoint.
    Query RegisterQuery(const std::string& imei1, const std::string& imei2, const std::string& mac,
                        const std::string& oaid) const;
    Query CustomQuery(int type, const std::vector<std::string>& objs) const;
    // serverUrl + endpoint + the encoded query + "&sign=" + MD5(key + the raw query).
    std::string SignedAddress(const std::string& endpoint, const Query& query) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Send(const std::string& endpoint, const Query& query, const std::string& label);
    void SendVerify(const std::string& json, std::function<void(const std::string& body)> onReply);
    void ReadChannel();
    static inline engine::Ref<SDK_GA_BRINDLE> s_inst;
};

}  // namespace game
