// The decoration model: every decoration in workbook order, looked up by id.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/Modle.h"
#include "game/economy/decorations/DecorationHindle.h"

namespace game {

class Decoration : public Modle {
public:
    std::vector<DecorationHindle> data;

    void Init() override;
    void Load(std::vector<DecorationData> records);

    // The decoration, or null after logging "Decoration 未知id---" + id.
    DecorationHindle* GetDecoration(const std::string& id);
    // The same without the log line, for callers that expect misses (an empty slot's "-1").
    DecorationHindle* Find(const std::string& id);

private:
    std::unordered_map<std::string, size_t> byId_;
};

}  // namespace game
