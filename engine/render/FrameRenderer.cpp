// The render phase: canvases in order, masks as clip rectangles, letterbox outside the canvas area.
#include "engine/render/FrameRenderer.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/Painter.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

FrameRenderer::FrameRenderer(Engine& engine, RenderDevice* device) : engine_(engine), device_(device) {
    hookId_ = engine_.AddHook(FramePhase::Render, "FrameRenderer", [this] {
        if (autoRender_) RenderFrame();
    });
}

FrameRenderer::~FrameRenderer() { engine_.RemoveHook(hookId_); }

void FrameRenderer::RenderFrame(bool present) {
    list_.Build(engine_.scene());
    items_ = static_cast<int>(list_.items().size());
    lastSkipped_ = false;
    if (!device_) {
        drawCalls_ = 0;
        drawnItems_ = 0;
        return;
    }
    Texture::SetClock(Time::unscaledTime());
    if (Time::unscaledTime() >= nextReleaseCheck_) {
        SpriteAtlas::ReleaseIdlePages(kReleaseAfterSeconds);
        nextReleaseCheck_ = Time::unscaledTime() + 1;
    }
    const size_t first = FirstVisible();
    firstDrawn_ = first;
    drawnItems_ = items_ - static_cast<int>(first);
    // A window loads the art hidden under a full-screen backdrop (the game behind the launch screen) on
    // workers, so it is ready when the backdrop goes.
    if (!device_->waitsForImages())
        for (size_t i = 0; i < first; ++i) list_.items()[i].graphic->Prefetch();
    Viewport vp = Viewport::Fit(list_.canvasSize(), device_->width(), device_->height());
    Viewport::SetCurrent(vp);
    if (skipUnchanged_ && present) {
        // A dry pass first: the same calls as the frame on screen mean nothing moved, faded or typed.
        Painter dry(*device_, vp, /*hashOnly=*/true);
        DrawItems(dry, first);
        uint64_t hash = dry.hash();
        int w = device_->width(), h = device_->height();
        bool same = hash == lastHash_ && w == lastWidth_ && h == lastHeight_ && !forceRedraw_;
        lastHash_ = hash;
        lastWidth_ = w;
        lastHeight_ = h;
        forceRedraw_ = false;
        if (same) {
            lastSkipped_ = true;
            drawCalls_ = 0;
            return;
        }
    }
    device_->Clear(clearColor);
    Painter painter(*device_, vp);
    DrawItems(painter, first);
    drawCalls_ = painter.drawCalls();
    if (present)
        device_->Present();
    else
        SDL_RenderFlush(device_->sdl());
}

bool FrameRenderer::LastFrameDrew(const Graphic* graphic) const {
    const auto& items = list_.items();
    for (size_t i = firstDrawn_; i < items.size(); ++i)
        if (items[i].graphic == graphic) return true;
    return false;
}

size_t FrameRenderer::FirstVisible() const {
    // The last opaque graphic covering the whole canvas hides everything before it.
    const auto& items = list_.items();
    const Rect canvas{0, 0, list_.canvasSize().x, list_.canvasSize().y};
    for (size_t i = items.size(); i-- > 0;) {
        const UIDrawItem& item = items[i];
        const Graphic* g = item.graphic;
        if (!g->opaque || item.clipped || item.alpha < 1 || g->DrawColor(item.alpha).a < 1) continue;
        Rect r = g->rect().WorldRect();
        if (r.x <= canvas.x + 0.5f && r.y <= canvas.y + 0.5f && r.x + r.width >= canvas.width - 0.5f &&
            r.y + r.height >= canvas.height - 0.5f)
            return i;
    }
    return 0;
}

void FrameRenderer::DrawItems(Painter& painter, size_t first) {
    bool clipped = false;
    Rect clip;
    const auto& items = list_.items();
    for (size_t i = first; i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        if (item.clipped != clipped || (item.clipped && !(item.clip == clip))) {
            clipped = item.clipped;
            clip = item.clip;
            painter.SetClip(clipped ? std::optional<Rect>(clip) : std::nullopt);
        }
        if (item.clipped) {
            // Masked rows scrolled out of their view cost nothing (not even a first label render).
            if (item.clip.width <= 0 || item.clip.height <= 0) continue;
            if (!item.clip.Overlaps(item.graphic->rect().WorldRect())) continue;
        }
        item.graphic->Draw(painter, item.alpha);
    }
}

}  // namespace engine
