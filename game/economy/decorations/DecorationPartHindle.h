// One decoration slot of a room: the record plus the decoration in use ("-1" = empty), stored at once.
#pragma once
#include <string>
#include <vector>

#include "game/data/DecorationPartData.h"

namespace game {

class DecorationPartHindle {
public:
    // `keyPart`: the slot's name as the Chinese workbook writes it. The stored key is built from it so that
    // a language switch finds the same key (the display name `data.part` is translated).
    DecorationPartHindle(DecorationPartData data, std::string keyPart);

    DecorationPartData data;
    std::string keyPart;

    // "Decoration" + room name + the slot's Chinese name.
    std::string DecorationIndex() const;
    const std::string& GetDecoration() const { return decoration; }
    void SetDecoration(const std::string& id);
    bool IsUnlock() const { return decoration != "-1"; }

    // The decoration ids of the chain in order; the workbook pads chains with empty cells, which are skipped.
    const std::vector<std::string>& Chain() const { return chain; }
    // Empty slot: the chain's first id; else the first id not owned; empty text when all are owned.
    std::string GetNextUnlockId() const;

private:
    std::string decoration = "-1";
    std::vector<std::string> chain;
};

}  // namespace game
