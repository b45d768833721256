// Slot model: loads the three rooms' slots after the decorations and totals the facility score.
#include "game/economy/decorations/DecorationPart.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/LocalDataBase.h"
#include "game/economy/decorations/Decoration.h"

namespace game {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test comes first because this form of std::equal reads as many characters from b as
    // a has. The casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void DecorationPart::Init() {
    LocalDecorationPart set;
    set.LoadByName("DecorationPart");
    std::vector<DecorationPartData> chinese;
    if (!LanguageManager::IsChinese()) {
        // The stored keys use the Chinese slot names; without the Chinese table the shown names stand in.
        try {
            // The records are moved out only after loading succeeds, so a RecordSetError leaves
            // the list empty and Load uses each slot's shown name for its key.
            LocalDecorationPart ch;
            ch.Load("Data/CH/DecorationPart");
            chinese = std::move(ch.data);
        } catch (const RecordSetError& e) {
            engine::Log::Warningf("slot names for stored keys fall back to the shown names: {}", e.what());
        }
    }
    Load(std::move(set.data), chinese);
}

void DecorationPart::Load(std::vector<DecorationPartData> records, const std::vector<DecorationPartData>& chinese) {
    data.clear();
    // Indexing creates an empty list, so these three rooms are present even when no record names
    // them.
    for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen}) data[r];
    for (DecorationPartData& rec : records) {
        // Names differ between languages, so the Chinese record is matched by room and type. If
        // none matches, the shown name stays as the key part.
        std::string keyPart = rec.part;
        for (const DecorationPartData& ch : chinese)
            if (ch.room == rec.room && ch.type == rec.type) {
                keyPart = ch.part;
                break;
            }
        // The room is copied out before the record is moved into the slot on the next line.
        Room room = rec.room;
        data[room].emplace_back(std::move(rec), std::move(keyPart));
    }
    // The score depends on the slots just built and on the Decoration model, which has to be
    // available by now.
    CountScore();
}

// An unknown room gets an empty list added to the map here, whereas GetPart and FindPartOf return
// null and leave the map alone.
std::vector<DecorationPartHindle>& DecorationPart::Slots(Room room) { return data[room]; }

DecorationPartHindle* DecorationPart::GetPart(Room room, int type) {
    auto it = data.find(room);
    if (it == data.end()) return nullptr;
    for (DecorationPartHindle& p : it->second)
        if (p.data.type == type) return &p;
    return nullptr;
}

// Compares with the slot's shown name, not its key part, so the text passed must be in the
// language currently loaded.
DecorationPartHindle* DecorationPart::FindPartOf(Room room, const std::string& part) {
    auto it = data.find(room);
    if (it == data.end()) return nullptr;
    for (DecorationPartHindle& p : it->second)
        if (SameIgnoringCase(p.data.part, part)) return &p;
    return nullptr;
}

// Locked slots add nothing, even with a decoration in them. Find is used because an empty slot's
// id is an expected miss that GetDecoration would log as an error. Two unlocked slots scoring 10
// and 20 beside an empty one give 30. The total is a snapshot, so it has to be recounted after a
// slot changes.
void DecorationPart::CountScore() {
    Decoration* decorations = DataManager::GetModle<Decoration>();
    int total = 0;
    for (const auto& [room, slots] : data)
        for (const DecorationPartHindle& p : slots)
            if (p.IsUnlock())
                if (const DecorationHindle* d = decorations->Find(p.GetDecoration())) total += d->data.score;
    totalScore = total;
}

// Walks the same slots as CountScore but adds up on every call, so it needs no refresh after a
// change. The result is 0 when no decoration in an unlocked slot has this function.
float DecorationPart::CountFunc(DecorationFunc func) const {
    Decoration* decorations = DataManager::GetModle<Decoration>();
    float sum = 0;
    for (const auto& [room, slots] : data)
        for (const DecorationPartHindle& p : slots)
            if (p.IsUnlock())
                if (const DecorationHindle* d = decorations->Find(p.GetDecoration()))
                    if (d->data.decorationFunc == func) sum += d->data.funcValue;
    return sum;
}

}  // namespace game
