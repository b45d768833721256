// Keeps sprite definitions unique by name and derives list icons from room pictures.
#include "SpriteCatalog.h"

#include <algorithm>
#include <cmath>

// Stores sprite recipes in a vector, with a map from name to position beside it, and derives
// icons, smaller versions and aliases from them. Add is the way in for these helpers: a known name
// is overwritten in its old slot, so the order stays stable, and a new one goes to the end.
// Derived recipes wrap a copy of the original drawing function, so replacing the source later does
// not change them.
void SpriteCatalog::Add(SpriteDef def) {
    auto it = index_.find(def.name);
    if (it != index_.end()) {
        sprites_[it->second] = std::move(def);
        return;
    }
    // The index entry comes first: it needs the size before the push and the name before def is
    // moved from.
    index_.emplace(def.name, sprites_.size());
    sprites_.push_back(std::move(def));
}

SpriteDef SpriteCatalog::MakeIcon(const SpriteDef& src, const std::string& iconName, int size) {
    SpriteDef icon;
    icon.name = iconName;
    icon.family = src.family + " (icon)";
    icon.w = icon.h = size;
    const double margin = size * 0.06;
    const double s = std::min((size - 2 * margin) / src.w, (size - 2 * margin) / src.h);
    // Keep outlines about 2 px wide after shrinking, but never thicker than twice the original.
    const double ow = std::min(src.outline * 2.2, std::max(src.outline, 2.0 / s));
    icon.outline = ow * s;
    const int sw = src.w, sh = src.h;
    auto draw = src.draw;
    icon.draw = [=](Painter& p) {
        p.Save();
        p.Translate((size - sw * s) / 2, (size - sh * s) / 2);
        p.Scale(s);
        p.ClipRect(0, 0, sw, sh);  // the room picture is clipped by its own rectangle; so is its icon
        // The inner painter reports the source's size, so recipes that lay themselves out from W()
        // and H() work unchanged under the scale.
        Painter inner(p.Cr(), sw, sh, ow);
        draw(inner);
        p.Restore();
    };
    return icon;
}

void SpriteCatalog::AddWithIcon(const SpriteDef& def, const std::string& iconName, int size) {
    Add(def);
    Add(MakeIcon(def, iconName, size));
}

bool SpriteCatalog::Alias(const std::string& name, const std::string& from) {
    const SpriteDef* src = Find(from);
    if (!src) return false;
    // The copy is needed because Add may grow the vector, which would leave src dangling.
    SpriteDef copy = *src;
    copy.name = name;
    Add(std::move(copy));
    return true;
}

const SpriteDef* SpriteCatalog::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

SpriteDef SpriteCatalog::Shrink(SpriteDef def, double k) {
    const int dw = def.w, dh = def.h;
    def.w = std::max(1, static_cast<int>(std::lround(dw * k)));
    def.h = std::max(1, static_cast<int>(std::lround(dh * k)));
    for (int& b : def.border) b = static_cast<int>(std::lround(b * k));
    auto draw = std::move(def.draw);
    const double ow = def.outline;
    const int w = def.w, h = def.h;
    def.draw = [=](Painter& p) {
        p.Save();
        // Dividing the rounded sizes, rather than using k, fills the whole-pixel canvas exactly.
        p.Scale(static_cast<double>(w) / dw, static_cast<double>(h) / dh);
        // Dividing by k cancels the scale: 3 px at k = 1/3 is drawn as 9 and stored as 3. k must
        // not be zero.
        Painter inner(p.Cr(), dw, dh, ow / k);
        draw(inner);
        p.Restore();
    };
    def.outline = ow;
    return def;
}
