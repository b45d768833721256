// The outfit model: every outfit in workbook order. Loads after the staff model, whose defaults it reads.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/Modle.h"
#include "game/economy/staff/ClothHindle.h"

namespace game {

class Cloth : public Modle {
public:
    std::vector<ClothHindle> data;

    void Init() override;
    void Load(std::vector<ClothData> records);
    ClothHindle* Get(const std::string& id);

private:
    std::unordered_map<std::string, size_t> byId_;
};

}  // namespace game
