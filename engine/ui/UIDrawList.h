// The frame's UI in draw order: every visible graphic under a canvas with its group alpha, clip and tap
// state. The renderer draws it front to back-to-front; the EventSystem hit-tests it back-to-front. Rebuilt
// each frame; the raw pointers are valid only until the scene changes.
#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec.h"

namespace engine {

class Graphic;
class GameObject;
class Scene;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool raycastable = false;  // under a GraphicRaycaster, not blocked off by a canvas group
    int raycaster = -1;        // which GraphicRaycaster's canvases it is hit through (numbered per build)
};

class UIDrawList {
public:
    // Walks the scene; also lays every root canvas over the reference area.
    void Build(const Scene& scene);
    const std::vector<UIDrawItem>& items() const { return items_; }
    // The reference size of the first root canvas (1080x1920 when none says otherwise).
    Vec2 canvasSize() const { return canvasSize_; }

    // The object of the graphic that takes the pointer at a canvas-space point, or nullptr: the topmost
    // hit-testable graphic, unless a graphic of the same raycaster with a higher raycastPriority is hit
    // there too (under it).
    GameObject* Raycast(Vec2 canvasPoint) const;

private:
    struct State {
        float alpha = 1;
        bool clipped = false;
        Rect clip;
        bool blocks = true;
        bool raycaster = false;
        int raycasterId = -1;
        int unit = -1;
    };
    struct Unit {
        int layer, order;
    };
    struct Keyed {
        int unit;
        int seq;
        UIDrawItem item;
    };
    void Visit(GameObject* go, State state);

    // Kept between frames so a steady scene builds its list without allocating.
    std::vector<Unit> units_;
    std::vector<Keyed> keyed_;
    std::vector<UIDrawItem> items_;
    std::vector<Graphic*> pendingGraphics_;
    Vec2 canvasSize_{1080, 1920};
    int raycasters_ = 0;
    bool sawScaler_ = false;
    static bool warnedOutsideCanvas_;
};

}  // namespace engine
