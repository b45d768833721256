// Routes drags on a list row between its vertical list and the horizontally scrolling view around it.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class ScrollHelper : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // The inner (vertical) list view and the outer (horizontal) scroll view; their objects carry the
    // components that take the forwarded drags.
    engine::Ref<engine::GameObject> content;
    double downTime = 0;
    engine::Vec2 clickPos;
    engine::Ref<engine::GameObject> scrollRect;
    float disOffset = 5;

    // What a short tap on the row does (the decoration row sets it).
    std::function<void()> onRowClick;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // A drag that moves less than disOffset sideways in this event belongs to the inner list.
    bool GoesToInner(const engine::PointerEventData& eventData) const;
    // A click counts for the row when it comes soon after the press and close to it.
    bool IsRowClick(const engine::PointerEventData& eventData, double now) const;

    static constexpr double kClickTime = 0.2;
    static constexpr float kClickDistance = 1;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
