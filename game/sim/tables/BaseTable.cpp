// Table and bench pictures, and seating.
#include "game/sim/tables/BaseTable.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/Guest.h"
#include "game/sim/paths/PathPoint.h"

namespace game {

// Turns a decoration's icon name into the pictures of a table and its stools, and places guests on
// the seats. Read gathers image and seat references through link callbacks. OnChange looks the
// decoration up and hands its icon to the subclass's OnShow, which derives the stool sprite names
// with StoolName. The subclasses differ in the images they link and the suffixes they add.
LK_REGISTER_COMPONENT(TableCommon);
LK_REGISTER_COMPONENT(TableInterval);
LK_REGISTER_COMPONENT(TableWait);

void BaseTable::LinkImages(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                           std::vector<engine::Ref<engine::Image>>& out) {
    if (auto it = fields.find(name); it != fields.end())
        ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> list) {
            // A repeated callback replaces the list instead of adding to it. An object that is
            // missing or has no Image still takes a place as a null entry, so positions keep
            // matching the template; TableInterval numbers its sprites by them.
            out.clear();
            for (auto* g : list) out.emplace_back(g ? g->GetComponent<engine::Image>() : nullptr);
        });
}

void BaseTable::LinkImage(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                          engine::Ref<engine::Image>& out) {
    // The callback writes through the reference it was given, so pass a member that outlives the
    // link, not a local. A missing or non-string field leaves it as it was.
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<engine::Image>() : nullptr; });
}

std::string BaseTable::StoolName(std::string s) {
    // Both words have five letters, so stepping five past a hit lands just behind the new word:
    // "table2_table" becomes "stool2_table", then "stool2_stool". A name without "table" comes
    // back unchanged.
    for (size_t at = 0; (at = s.find("table", at)) != std::string::npos; at += 5) s.replace(at, 5, "stool");
    return s;
}

void BaseTable::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    Ornament::Read(fields, ctx);
    LinkImage(fields, "table", ctx, table);
    if (auto it = fields.find("sitPos"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            sitPos.clear();
            for (auto* g : list) sitPos.emplace_back(g);
        });
}

void BaseTable::OnChange(const std::string& id) {
    auto& h = SimHooks::Get();
    auto deco = h.decoration ? h.decoration(id) : std::nullopt;
    // With no hook or an unknown id, both the picture and the lock state stay as they are.
    if (!deco) return;
    OnShow(deco->icon);
    LockState(!IsSlotUnlocked());
}

void BaseTable::Sit(Guest* role, int index) {
    // With four seats, indexes 0 to 3 are accepted; any other index, a null guest or an empty seat
    // entry changes nothing.
    if (!role || index < 0 || index >= static_cast<int>(sitPos.size()) || !sitPos[index]) return;
    engine::GameObject* seat = sitPos[index].get();
    // The seat becomes the parent first, because the zero position and unit scale set next are
    // meant relative to the seat.
    role->gameObject()->SetParent(seat, false);
    role->rect().anchoredPosition = {0, 0, 0};
    role->rect().localScale = {1, 1, 1};
    role->SetState(Guest::State::Sit, seat->name());
}

void TableCommon::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    BaseTable::Read(fields, ctx);
    LinkImages(fields, "stoolUp", ctx, stoolUp);
    LinkImages(fields, "stoolDown", ctx, stoolDown);
}

void TableCommon::OnShow(const std::string& icon) {
    // For the icon "table2" the stools in stoolUp ask for "stool2U" and those in stoolDown for
    // "stool2D".
    const std::string s = StoolName(icon);
    if (table) table->SetSpriteByName(icon);
    for (auto& i : stoolUp)
        if (i) i->SetSpriteByName(s + "U");
    for (auto& i : stoolDown)
        if (i) i->SetSpriteByName(s + "D");
}

void TableInterval::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    BaseTable::Read(fields, ctx);
    LinkImages(fields, "stools", ctx, stools);
    LinkImage(fields, "stool1bg", ctx, stool1bg);
    LinkImage(fields, "stool8bg", ctx, stool8bg);
}

void TableInterval::OnShow(const std::string& icon) {
    const std::string s = StoolName(icon);
    if (table) table->SetSpriteByName(icon);
    // Sprite numbers start at 1 and list positions at 0: for "table3", stools[0] gets "stool3_1"
    // and stools[7] gets "stool3_8". A null entry is skipped without shifting the numbers after
    // it.
    for (size_t i = 0; i < stools.size(); ++i)
        if (stools[i]) stools[i]->SetSpriteByName(s + "_" + std::to_string(i + 1));
    if (stool1bg) stool1bg->SetSpriteByName(s + "_1_bg");
    if (stool8bg) stool8bg->SetSpriteByName(s + "_8_bg");
}

void TableWait::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    BaseTable::Read(fields, ctx);
    LinkImages(fields, "stoolUp", ctx, stoolUp);
    LinkImages(fields, "stoolDown", ctx, stoolDown);
    if (auto it = fields.find("closePoint"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { closePoint = g ? g->GetComponent<PathPoint>() : nullptr; });
}

void TableWait::OnShow(const std::string& icon) {
    const std::string s = StoolName(icon);
    if (table) table->SetSpriteByName(icon);
    // Both rows of a bench share one sprite, so no suffix is added here.
    for (auto& i : stoolUp)
        if (i) i->SetSpriteByName(s);
    for (auto& i : stoolDown)
        if (i) i->SetSpriteByName(s);
}

}  // namespace game
