// A scroll view: dragging moves its content inside the viewport, with inertia after release and either an
// elastic pull-back or a hard clamp at the edges; the mouse wheel scrolls too.
//
// Template fields: "content" (path, required), "viewport" (path; default this object), "horizontal",
// "vertical" (bools, default false / true), "movementType" ("Unrestricted" | "Elastic" | "Clamped",
// default Elastic), "elasticity" (seconds, 0.1), "inertia" (true), "decelerationRate" (0.135),
// "scrollSensitivity" (canvas units per wheel step, 60).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Listeners.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60;

    // The normalised scroll position: (0,0) bottom-left of the content in view, (1,1) top-right.
    Listeners<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v);

    // The content's and the view's rectangles in the viewport's own space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to sit inside the view, from bounds already measured.
    Vec2 OffsetFor(const Rect& content, const Rect& view, Vec2 delta) const;
    // Moves the content (anchored position) along the enabled axes; listeners hear of it this frame.
    void SetContentPosition(Vec2 anchored);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    GameObject* View() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 ViewLocal(Vec2 world) const;
    // A move in the viewport's space converted to the content parent's space.
    Vec2 ViewToContentParent(Vec2 delta) const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    Rect prevContentBounds_, prevViewBounds_;
    bool moved_ = false;
};

}  // namespace engine
