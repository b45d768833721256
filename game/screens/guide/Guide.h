// The tutorials of the guide record set, by id, with their passed flags.
#pragma once
#include <map>
#include <string>

#include "game/core/Modle.h"
#include "game/screens/guide/GuideHindle.h"

namespace game {

class Guide : public Modle {
public:
    std::map<std::string, GuideHindle> guides;

    void Init() override;
    // Replaces the tutorials (tests give their own steps).
    void SetData(std::vector<GuideData> sets);
    GuideHindle* Get(const std::string& id);
    // An unknown tutorial counts as passed: nothing can be shown for it.
    bool IsPass(const std::string& id);
};

}  // namespace game
