// Decoration state: ownership stored at once; the chain predecessor decides whether it can be bought.
#include "game/economy/decorations/DecorationHindle.h"

#include "game/core/DataManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/decorations/Decoration.h"

namespace game {

DecorationHindle::DecorationHindle(DecorationData d, int i) : data(std::move(d)), index(i) {
    isOwn = SPrefStore::GetBool(OwnIndex(), data.price == 0);
}

std::string DecorationHindle::OwnIndex() const { return PrefKeys::DecorationIsOwn(data.id); }

void DecorationHindle::SetIsOwn(bool value) {
    isOwn = value;
    SPrefStore::SetBool(OwnIndex(), value);
}

bool DecorationHindle::IsUnlock() const {
    if (data.unlock == "0") return true;
    const DecorationHindle* before = DataManager::GetModle<Decoration>()->Find(data.unlock);
    return before && before->IsOwn();
}

}  // namespace game
