// The online ID check: a form POST of the name and number to the ID-check service, at most three a day.
// A scene component on the object "AliIDCheckAPI", made on first use. The service address and the app code
// come from the build settings ("idCheckHost", "idCheckAppCode"); the app code never reaches a log line.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AliIDCheckAPI : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AliIDCheckAPI";
    // When the count of today's checks was last started afresh (date-time).
    static constexpr const char* kCountDay = "VerifyIDTodayDay";

    // The component, made (with its object) when missing; null without a scene.
    static AliIDCheckAPI* Inst();

    std::string host;  // base address, e.g. https://idcheck.example.com
    std::string path = "/idcheck/lifePost";
    std::string method = "POST";
    std::string appcode;
    std::string countToday = "VerifyIDToday";
    int countMax = 3;
    double timeoutSeconds = 15;

    // Calls back once, on the main thread, with 0 (verified), 1 (the service says the two do not belong
    // together), 2 (network or HTTP failure), 100 (today's checks are used up), 206501, or the service's
    // error code + 10000.
    void VerifyFromAliyun(const std::string& name, const std::string& id, std::function<void(std::int64_t)> callback);

    // The result code of a reply body with status 200.
    static std::int64_t ResultOfReply(const std::string& body);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Today's count, started afresh on a new day: the limit is a daily one.
    int TodayCount();
    static inline engine::Ref<AliIDCheckAPI> s_inst;
};

}  // namespace game
