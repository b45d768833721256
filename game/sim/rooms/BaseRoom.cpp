// Common room behaviour: waking, opening and closing, camera moves, arrows and bubbles.
#include "game/sim/rooms/BaseRoom.h"

#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/sim/SimHooks.h"
#include "game/sim/rooms/RoomMgr.h"

namespace game {

// Gives the rooms their shared life: linking scene objects, starting hidden, then opening and
// closing by fade and raycasters. Read collects links and buttons, Awake hides the room, OnInit
// prepares the ornaments, and OnOpen and OnClose switch visibility and touch together. Slot work
// goes through the virtual OrnamentsFor, so a subclass only has to say which ornaments belong to a
// slot number. Questions about game state go to SimHooks, where an unset hook counts as no.
void BaseRoom::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    initPos = fields.value("initPos", initPos);
    room = static_cast<Room>(fields.value("room", static_cast<int>(room)));
    auto linkList = [&](const char* name, std::vector<engine::Ref<engine::GameObject>>& out) {
        if (auto it = fields.find(name); it != fields.end())
            ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> list) {
                out.clear();
                for (auto* g : list) out.emplace_back(g);
            });
    };
    linkList("moyuObjs", moyuObjs);
    linkList("arrows", arrows);
    if (auto it = fields.find("content"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { content = g; });
    if (auto it = fields.find("buttons"); it != fields.end() && it->is_object())
        for (auto& [handler, path] : it->items())
            if (path.is_string())
                ctx.Link(path.get<std::string>(), [this, h = handler](engine::GameObject* g) {
                    // Only the handler name and button are kept here; the subclass supplies the
                    // function later through WireButton.
                    buttons_.push_back({h, g ? g->GetComponent<engine::Button>() : nullptr});
                });
}

void BaseRoom::WireButton(const std::string& handler, std::function<void()> fn) {
    // One handler name may match several buttons. A name with no match is passed over silently.
    for (auto& b : buttons_)
        if (b.handler == handler && b.button) b.button->onClick.Add(fn);
}

void BaseRoom::LinkOne(const engine::Json& fields, const char* name, engine::TemplateContext& ctx, engine::Ref<Ornament>& out) {
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<Ornament>() : nullptr; });
}

void BaseRoom::LinkMany(const engine::Json& fields, const char* name, engine::TemplateContext& ctx,
                        std::vector<engine::Ref<Ornament>>& out) {
    if (auto it = fields.find(name); it != fields.end())
        ctx.LinkList(*it, [&out](std::vector<engine::GameObject*> list) {
            out.clear();
            for (auto* g : list) out.emplace_back(g ? g->GetComponent<Ornament>() : nullptr);
        });
}

void BaseRoom::Awake() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    // Every room starts invisible and untouchable until OnOpen.
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    if (content) content->rect().anchoredPosition = {initPos, 0, 0};
    scrollRect = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    raycasters.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
        // Kept so that OnOpen and OnClose can switch them without another search. A raycaster
        // added after waking is not in this list.
        raycasters.emplace_back(r);
        r->setEnabled(false);
    }
}

// Judged by the manager's current room, not by what is visible; false while there is no manager.
bool BaseRoom::IsOpen() const { return RoomMgr::Inst() && RoomMgr::Inst()->curRoom == room; }

std::vector<Ornament*> BaseRoom::AllOrnaments() const { return gameObject()->GetComponentsInChildren<Ornament>(true); }

void BaseRoom::OnInit() {
    // The backyard asks for no decoration slots, but its bubbles are still hidden below.
    if (room != Room::Backyard) {
        auto& h = SimHooks::Get();
        if (h.roomSlots)
            for (const SlotView& s : h.roomSlots(room)) OrnamentInit(s.type);
    }
    ShowPopo(0, false);
    ShowPopo(1, false);
}

void BaseRoom::OrnamentInit(int type) {
    // An ornament is told its room and slot here; a slot the room does not use gives an empty list
    // and nothing happens.
    for (Ornament* o : OrnamentsFor(type))
        if (o) o->Init(room, type);
}

void BaseRoom::ChangeFace(int type, const std::string& id) {
    for (Ornament* o : OrnamentsFor(type))
        if (o) o->OnChange(id);
}

void BaseRoom::OnTipUpdate() {}

bool BaseRoom::HasMoyu() {
    auto& h = SimHooks::Get();
    return h.roomHasSlacker && h.roomHasSlacker(room);
}

void BaseRoom::OnOpen(float time) {
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        // The handle is dropped when the fade ends, so tweener refers to a fade only while one is
        // running. Touch is enabled at once, without waiting for the fade.
        tweener = engine::DOFade(*g, 1, time).SetEase(engine::Ease::Linear).OnComplete([this] { tweener = {}; });
        g->blocksRaycasts = true;
    }
    for (auto& r : raycasters)
        if (r) r->setEnabled(true);
    // UpdateArrow does nothing unless RoomMgr already has this room as curRoom, so that must be
    // set before opening.
    UpdateArrow();
}

void BaseRoom::OnClose() {
    // Killed first, or a fade still running would raise the alpha again after it is set to 0.
    tweener.Kill();
    tweener = {};
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        g->alpha = 0;
        g->blocksRaycasts = false;
    }
    for (auto& r : raycasters)
        if (r) r->setEnabled(false);
}

void BaseRoom::SetPos(float x, float time) {
    engine::GameObject* c = content.get();
    if (!c) return;
    // Scrolling still under way would otherwise compete with the new position.
    if (scrollRect) scrollRect->StopMovement();
    // A time of zero or less jumps straight to x; a positive time slides there at constant speed.
    if (time <= 0) c->rect().anchoredPosition.x = x;
    else engine::DOAnchorPosX(c->rect(), x, time).SetEase(engine::Ease::Linear);
}

float BaseRoom::Pos() const { return content ? content->rect().anchoredPosition.x : 0; }

void BaseRoom::UpdateArrow() {
    if (!IsOpen()) return;
    // Arrow 0 belongs to border -1 and arrow 1 to border 1. A room with fewer arrows skips the
    // rest.
    if (arrows.size() > 0 && arrows[0]) arrows[0]->SetActive(HasOutBorder(-1));
    if (arrows.size() > 1 && arrows[1]) arrows[1]->SetActive(HasOutBorder(1));
}

bool BaseRoom::HasOutBorder(int border) const {
    auto& h = SimHooks::Get();
    // Without the hook there is no border to report, and both arrows are hidden.
    return h.roomOutBorder && h.roomOutBorder(room, border);
}

void BaseRoom::ShowPopo(int i, bool isShow) {
    // The range check lets callers ask for a bubble the room does not have.
    if (i >= 0 && i < static_cast<int>(moyuObjs.size()) && moyuObjs[i]) moyuObjs[i]->SetActive(isShow);
}

}  // namespace game
