// Letterboxed fit of the reference canvas into the backbuffer.
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {
namespace {
// Computes the letterbox fit and holds the one viewport shared through SetCurrent and Current.
Viewport g_current;
}

Viewport Viewport::Fit(Vec2 canvasSize, int pixelWidth, int pixelHeight) {
    Viewport v;
    v.canvasSize = canvasSize;
    v.pixelWidth = pixelWidth;
    v.pixelHeight = pixelHeight;
    // A zero or negative size returns early with scale 1 and no offsets, avoiding division by
    // zero.
    if (canvasSize.x <= 0 || canvasSize.y <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return v;
    // The smaller ratio wins: 1080x1920 in 1920x1080 gives scale 0.5625, offsetX 656.25.
    v.scale = std::min(pixelWidth / canvasSize.x, pixelHeight / canvasSize.y);
    v.offsetX = (pixelWidth - canvasSize.x * v.scale) * 0.5f;
    v.offsetY = (pixelHeight - canvasSize.y * v.scale) * 0.5f;
    return v;
}

const Viewport& Viewport::Current() { return g_current; }
void Viewport::SetCurrent(const Viewport& v) { g_current = v; }

}  // namespace engine
