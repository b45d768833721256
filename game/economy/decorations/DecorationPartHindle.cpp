// Slot state: the decoration in use, read from the store or started with the chain's first owned piece.
#include "game/economy/decorations/DecorationPartHindle.h"

#include "game/core/DataManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/decorations/Decoration.h"

namespace game {

DecorationPartHindle::DecorationPartHindle(DecorationPartData d, std::string key)
    : data(std::move(d)), keyPart(std::move(key)) {
    for (const std::string& id : data.decorationes)
        if (!id.empty()) chain.push_back(id);
    Decoration* decorations = DataManager::GetModle<Decoration>();
    const std::string index = DecorationIndex();
    if (SPrefStore::HasKey(index)) {
        decoration = SPrefStore::GetString(index, "-1");
        return;
    }
    // A save made in English before the key was language-independent sits under the English name.
    const std::string displayIndex = PrefKeys::Decoration(RoomName(data.room), data.part);
    if (displayIndex != index && SPrefStore::HasKey(displayIndex)) {
        SetDecoration(SPrefStore::GetString(displayIndex, "-1"));
        return;
    }
    const DecorationHindle* first = chain.empty() ? nullptr : decorations->Find(chain.front());
    decoration = first && first->IsOwn() ? first->data.id : "-1";
}

std::string DecorationPartHindle::DecorationIndex() const {
    return PrefKeys::Decoration(RoomName(data.room), keyPart);
}

void DecorationPartHindle::SetDecoration(const std::string& id) {
    decoration = id;
    SPrefStore::SetString(DecorationIndex(), id);
}

std::string DecorationPartHindle::GetNextUnlockId() const {
    if (chain.empty()) return {};
    if (!IsUnlock()) return chain.front();
    Decoration* decorations = DataManager::GetModle<Decoration>();
    for (const std::string& id : chain) {
        const DecorationHindle* d = decorations->Find(id);
        if (d && !d->IsOwn()) return id;
    }
    return {};
}

}  // namespace game
