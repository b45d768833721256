// Drag routing for rows of a list inside a second scroll view, and the row's own short click.
#include "game/ui/ScrollHelper.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"

namespace game {

// Decides for each drag event whether the inner list or the outer scroll view gets it, and turns a
// quick, still press into onRowClick. The press stores its time and position, which the click is
// later measured against. Drags are passed to the first matching handler on the linked object, and
// an unlinked target simply gets nothing.
LK_REGISTER_COMPONENT(ScrollHelper);

namespace {
// The first component on `target` that handles events of kind I (never the row itself).
template <class I>
I* HandlerOn(engine::GameObject* target, const ScrollHelper* self) {
    if (!target) return nullptr;
    // The row implements these drag interfaces itself, so skipping `self` prevents it from
    // forwarding an event to itself without end when a link points at its own object.
    for (auto& c : target->components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && c.get() != self && !c->IsDestroying()) return h;
    return nullptr;
}
}  // namespace

bool ScrollHelper::GoesToInner(const engine::PointerEventData& eventData) const {
    // With the default offset of 5, a sideways step of 3 goes to the inner list and one of -8 to
    // the outer view; exactly 5 goes outside.
    return std::fabs(eventData.delta.x) < disOffset;
}

bool ScrollHelper::IsRowClick(const engine::PointerEventData& eventData, double now) const {
    // Both limits are strict: 0.15 seconds and 0.5 units pass, while a distance of exactly 1
    // fails. `now` must come from the same clock as downTime.
    return now - downTime < kClickTime &&
           engine::Vec2::Distance(eventData.position, clickPos) < kClickDistance;
}

void ScrollHelper::OnPointerDown(engine::PointerEventData& eventData) {
    downTime = engine::Time::unscaledTime();
    clickPos = eventData.position;
}

void ScrollHelper::OnPointerClick(engine::PointerEventData& eventData) {
    if (IsRowClick(eventData, engine::Time::unscaledTime()) && onRowClick) onRowClick();
}

void ScrollHelper::OnBeginDrag(engine::PointerEventData& eventData) {
    auto* h =
        HandlerOn<engine::IBeginDragHandler>(GoesToInner(eventData) ? content.get() : scrollRect.get(), this);
    if (h) h->OnBeginDrag(eventData);
}

void ScrollHelper::OnDrag(engine::PointerEventData& eventData) {
    auto* h =
        HandlerOn<engine::IDragHandler>(GoesToInner(eventData) ? content.get() : scrollRect.get(), this);
    if (h) h->OnDrag(eventData);
}

// The target is chosen anew for each event, so one drag may have reached both views. Both are told
// of the end so neither is left dragging, and a view may get an end without a begin.
void ScrollHelper::OnEndDrag(engine::PointerEventData& eventData) {
    if (auto* h = HandlerOn<engine::IEndDragHandler>(content.get(), this)) h->OnEndDrag(eventData);
    if (auto* h = HandlerOn<engine::IEndDragHandler>(scrollRect.get(), this)) h->OnEndDrag(eventData);
}

void ScrollHelper::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    // A missing field keeps the current value, and a link that is missing or not a string leaves
    // its reference as it was.
    disOffset = fields.value("disOffset", disOffset);
    if (auto it = fields.find("content"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { content = g; });
    if (auto it = fields.find("scrollRect"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { scrollRect = g; });
}

}  // namespace game
