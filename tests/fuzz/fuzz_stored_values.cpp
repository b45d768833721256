// Fuzzes the decoders of stored values: whatever text a damaged or edited store holds under a key, reading it
// as a number, date, list, record or the player settings gives the value or the caller's default.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/CPlayerSetting.h"
#include "game/data/SPrefStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    static std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    engine::Prefs::SetCurrent(prefs.get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    game::SPrefStore::SetString("k", text);
    game::SPrefStore::GetLong("k", 0);
    game::SPrefStore::GetDateTime("k", engine::DateTime::MinValue());
    game::SPrefStore::GetIntArray("k", "", ',');
    game::SPrefStore::GetStringArray("k", "", '#');
    game::SPrefStore::GetBoolArray("k", "", ',');
    game::SPrefStore::GetJson("k");
    engine::DateTime::Parse(text);
    game::CPlayerSetting setting;
    game::CPlayerSetting::Decode(text, setting);
    return 0;
}
