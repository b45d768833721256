// The picture of a dining table or queue bench: an ornament with seats, whose look comes from its decoration.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/sim/rooms/Ornament.h"

namespace game {

class Guest;

class BaseTable : public Ornament {
public:
    engine::Ref<engine::Image> table;
    std::vector<engine::Ref<engine::GameObject>> sitPos;

    // Puts the guest on seat `index` and lets it sit with that seat's pose.
    virtual void Sit(Guest* role, int index);
    virtual void OnShow(const std::string& icon) = 0;
    void OnChange(const std::string& id) override;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    static void LinkImages(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                           std::vector<engine::Ref<engine::Image>>& out);
    static void LinkImage(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                          engine::Ref<engine::Image>& out);
    // icon with every "table" replaced by "stool".
    static std::string StoolName(std::string icon);
};

// A hall table for four: stools behind and in front.
class TableCommon : public BaseTable {
public:
    std::vector<engine::Ref<engine::Image>> stoolUp, stoolDown;
    void OnShow(const std::string& icon) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

// A long hall table with eight stools and the two end pieces.
class TableInterval : public BaseTable {
public:
    std::vector<engine::Ref<engine::Image>> stools;
    engine::Ref<engine::Image> stool1bg, stool8bg;
    void OnShow(const std::string& icon) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

class PathPoint;

// A queue bench on the street.
class TableWait : public BaseTable {
public:
    enum class State { Empty = 0, Sit = 1 };
    std::vector<engine::Ref<engine::Image>> stoolUp, stoolDown;
    engine::Ref<PathPoint> closePoint;
    State state = State::Empty;

    bool IsUnlock() const { return IsSlotUnlocked(); }
    void OnShow(const std::string& icon) override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
