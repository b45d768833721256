// Fuzzes the JSON files we read: templates and the scene (built into objects), host config, scene switches
// and host messages. Any text must give a value, a default or a logged error, never a crash.
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/HostConfig.h"
#include "engine/resources/TemplateBuilder.h"
#include "game/core/ScriptMain.h"
#include "game/platform/JsonFromIOS.h"
#include "game/platform/KorroAdErro.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    game::JsonFromIOS::Parse(text);
    game::KorroAdErro::Parse(text);
    engine::Json j;
    try {
        j = engine::ParseJsonWithComments(text);
    } catch (const std::exception&) {
        return 0;
    }
    engine::HostConfig::FromJson(j, "fuzz");
    game::ScriptMain::CheckSettings(j);
    {
        engine::TemplateBuilder builder("fuzz");
        auto root = builder.BuildSceneRoot(j);
        builder.ResolveLinks();
    }
    return 0;
}
