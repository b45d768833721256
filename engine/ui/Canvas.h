// A drawing surface for UI: root canvases cover the screen; nested ones can sort themselves separately.
//
// A root canvas (no canvas above it) is laid over the whole reference area: pivot (0,0) at the canvas
// origin, size = its CanvasScaler's reference resolution (1080x1920 by default), so world space is canvas
// space. Canvases draw by sorting layer, then sorting order, then scene order; a nested canvas draws with
// its parent's unless overrideSorting is on.
//
// Template fields: "sortingLayer" (layer name or index), "sortingOrder" (int), "overrideSorting" (bool).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
public:
    int sortingLayer = 0;  // index into SortingLayers()
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // True when this canvas starts its own place in the draw order.
    bool sortsSeparately() const { return isRootCanvas() || overrideSorting; }
    Canvas* rootCanvas() const;

    void SetSortingLayerName(const std::string& name);
    std::string sortingLayerName() const;

    // The sorting layers, back to front. Unknown names used by a template are appended.
    static const std::vector<std::string>& SortingLayers();
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerIndex(const std::string& name);

    void Read(const Json& fields, TemplateContext& ctx) override;
};

}  // namespace engine
