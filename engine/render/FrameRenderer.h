// Draws the scene's canvases each frame in the engine's render phase (or on demand), then presents.
// With no device (the null backend) it does nothing at all, so plain headless runs need no video.
#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Engine;
class RenderDevice;

class FrameRenderer {
public:
    // Hooks into the engine's render phase; `device` may be null and can be set later.
    FrameRenderer(Engine& engine, RenderDevice* device);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void setDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }
    // Skip drawing in the render phase (headless runs that only want the last frame drawn).
    void setAutoRender(bool on) { autoRender_ = on; }
    // A window keeps showing its last frame: a frame that would draw exactly the same is not drawn or
    // presented. ForceRedraw draws the next one whatever (the window was uncovered or resized).
    void setSkipUnchanged(bool on) { skipUnchanged_ = on; }
    void ForceRedraw() { forceRedraw_ = true; }
    // The last RenderFrame found nothing changed and drew nothing.
    bool lastSkipped() const { return lastSkipped_; }

    // Builds the draw list and draws it now; without `present` the frame stays in the backbuffer (for reading
    // a window's pixels before presenting).
    void RenderFrame(bool present = true);

    Color clearColor = Color::Black();
    int lastDrawCalls() const { return drawCalls_; }
    int lastItemCount() const { return items_; }
    // Items the last frame drew: those under the last full-screen opaque backdrop are left out.
    int lastDrawnItemCount() const { return drawnItems_; }
    // Whether the last frame drew this graphic (it was listed and not hidden under an opaque backdrop).
    bool LastFrameDrew(const class Graphic* graphic) const;

    // Atlas pages no frame drew for this many seconds of game time are let go (checked once a second).
    static constexpr double kReleaseAfterSeconds = 10;

private:
    // Draws the items from `first` (FirstVisible, found once a frame) on.
    void DrawItems(class Painter& painter, size_t first);
    // Index of the first item a frame must draw (0, or the last opaque full-canvas backdrop).
    size_t FirstVisible() const;
    Engine& engine_;
    RenderDevice* device_;
    int hookId_ = 0;
    bool autoRender_ = true;
    UIDrawList list_;
    int drawCalls_ = 0, items_ = 0, drawnItems_ = 0;
    size_t firstDrawn_ = 0;
    bool skipUnchanged_ = false, forceRedraw_ = true, lastSkipped_ = false;
    uint64_t lastHash_ = 0;
    double nextReleaseCheck_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace engine
