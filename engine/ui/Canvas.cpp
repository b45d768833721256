// Canvas sorting data and the sorting layer table.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Finds a canvas's place among its ancestors and maps sorting layer names to indices. The name
// table is one static list shared by every canvas, and a canvas stores only an index into it, so
// the order of names matters.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Default"};
    return layers;
}
}  // namespace

LK_REGISTER_COMPONENT(Canvas);

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // No early exit: each canvas found higher up replaces the last, leaving the topmost.
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

const std::vector<std::string>& Canvas::SortingLayers() { return Layers(); }
// Indices already stored in canvases are not remapped when the table is replaced.
void Canvas::SetSortingLayers(std::vector<std::string> names) {
    if (names.empty()) names = {"Default"};
    Layers() = std::move(names);
}
int Canvas::SortingLayerIndex(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // Appending leaves existing indices valid: with only "Default" present, a new name gets 1.
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}

void Canvas::SetSortingLayerName(const std::string& name) { sortingLayer = SortingLayerIndex(name); }
std::string Canvas::sortingLayerName() const {
    auto& l = Layers();
    // An index outside the table comes back as its number in text.
    return sortingLayer >= 0 && sortingLayer < static_cast<int>(l.size()) ? l[sortingLayer] : std::to_string(sortingLayer);
}

void Canvas::Read(const Json& f, TemplateContext&) {
    if (f.contains("sortingLayer")) {
        if (f["sortingLayer"].is_string()) SetSortingLayerName(f["sortingLayer"].get<std::string>());
        else sortingLayer = f["sortingLayer"].get<int>();
    }
    if (f.contains("sortingOrder")) sortingOrder = f["sortingOrder"].get<int>();
    if (f.contains("overrideSorting")) overrideSorting = f["overrideSorting"].get<bool>();
}

}  // namespace engine
