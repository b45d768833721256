// Maps canvas units (reference resolution, y up) to backbuffer pixels: uniform scale, centred, letterboxed.
#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec.h"

namespace engine {

struct Viewport {
    Vec2 canvasSize{1080, 1920};
    int pixelWidth = 1080, pixelHeight = 1920;
    float scale = 1;
    float offsetX = 0, offsetY = 0;

    static Viewport Fit(Vec2 canvasSize, int pixelWidth, int pixelHeight);

    Vec2 ToScreen(Vec2 canvas) const { return {offsetX + canvas.x * scale, offsetY + (canvasSize.y - canvas.y) * scale}; }
    Vec2 ToCanvas(Vec2 screen) const {
        return {(screen.x - offsetX) / scale, canvasSize.y - (screen.y - offsetY) / scale};
    }
    // Canvas space to screen pixels as an affine transform (y flipped).
    Affine2D CanvasToScreen() const { return {scale, 0, 0, -scale, offsetX, offsetY + canvasSize.y * scale}; }
    // The drawn area in pixels (inside the letterbox bars).
    Rect PixelRect() const { return {offsetX, offsetY, canvasSize.x * scale, canvasSize.y * scale}; }

    // The mapping of the last frame drawn (or of the window when nothing was drawn yet); input uses it.
    static const Viewport& Current();
    static void SetCurrent(const Viewport& v);
};

}  // namespace engine
