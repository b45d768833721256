// Quad placement maths: object space -> canvas -> screen pixels, decomposed into a copy with angle and flip.
#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/CopyCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RotateBilinear.h"
#include "engine/render/Texture.h"

namespace engine {

// FrameRenderer makes up to two painters a frame, a hashing one and then a drawing one. The
// hashing one leaves copies_ null, so only the drawing pass starts a CopyCache frame. The closing
// SetClip gives clip_ a value before the first quad and, in a hashing pass, puts the viewport's
// pixel area into the hash.
Painter::Painter(RenderDevice& device, const Viewport& viewport, bool hashOnly)
    : device_(device), viewport_(viewport), toScreen_(viewport.CanvasToScreen()), hashOnly_(hashOnly) {
    if (!hashOnly_ && (copies_ = device_.copyCache())) copies_->BeginFrame(device_.width(), device_.height());
    SetClip(std::nullopt);
}

// Each step works on the hash left by the one before, so the same calls in another order give
// another result. Values go in as raw bytes, so a type passed here must have no padding, whose
// bytes could differ between equal values.
void Painter::Mix(const void* data, size_t bytes) {
    // FNV-1a: fast, and a frame's few thousand values never collide in practice.
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void Painter::SetClip(const std::optional<Rect>& canvasRect) {
    // Starts from the viewport's own area, so a canvas clip can only shrink it and never opens the
    // letterbox.
    Rect px = viewport_.PixelRect();
    if (canvasRect) {
        Vec2 a = viewport_.ToScreen(canvasRect->min());
        Vec2 b = viewport_.ToScreen(canvasRect->max());
        // The corners may swap order on screen because the y axis turns over, hence the min and
        // max on each axis before intersecting.
        float x0 = std::max(px.x, std::min(a.x, b.x)), x1 = std::min(px.x + px.width, std::max(a.x, b.x));
        float y0 = std::max(px.y, std::min(a.y, b.y)), y1 = std::min(px.y + px.height, std::max(a.y, b.y));
        px = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Rounds the two edges, not the width: x 10.4 with width 10.2 runs from 10 to 21, so 11
    // pixels, and a clip starting at 20.6 also begins at 21.
    SDL_Rect r{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
               static_cast<int>(std::lround(px.x + px.width)) - static_cast<int>(std::lround(px.x)),
               static_cast<int>(std::lround(px.y + px.height)) - static_cast<int>(std::lround(px.y))};
    // An empty height clears the width too, so the single test on r.w below catches both cases.
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    // SDL treats an empty clip rect as "no clip"; a one-pixel rect off the surface clips everything.
    if (r.w == 0) r = {-2, -2, 1, 1};
    clip_ = r;
    if (hashOnly_) {
        Mix(r);
        return;
    }
    SDL_RenderSetClipRect(device_.sdl(), &r);
}

void Painter::DrawQuad(Texture& texture, const Rect& src, const Rect& local, const Affine2D& world,
                       Color color) {
    // Get runs in the hashing pass as well, since the texture pointer is part of the hash; a null
    // result draws and counts nothing.
    if (SDL_Texture* t = texture.Get(device_)) Copy(t, texture.version(), src, local, world, color);
}

void Painter::DrawQuad(SDL_Texture* t, const Rect& src, const Rect& local, const Affine2D& world,
                       Color color) {
    Copy(t, 0, src, local, world, color);
}

void Painter::Copy(SDL_Texture* t, uint64_t version, const Rect& src, const Rect& local,
                   const Affine2D& world, Color color) {
    // Only zero sizes are refused here; negative ones go on and count as mirroring.
    if (!t || color.a <= 0 || local.width == 0 || local.height == 0) return;
    Affine2D m = toScreen_ * world;
    // Placement works from the centre because SDL turns a copy about the middle of its
    // destination.
    Vec2 c = m.Apply(local.center());
    // The images of the unit axes: their lengths are the scale on each axis, and ey also gives the
    // angle.
    Vec2 ex = m.ApplyVector({1, 0}), ey = m.ApplyVector({0, 1});
    float w = ex.Length() * std::fabs(local.width), h = ey.Length() * std::fabs(local.height);
    if (w < 0.01f || h < 0.01f) return;
    // Negative rect sizes mirror too.
    float det = (m.a * m.d - m.b * m.c) * (local.width < 0 ? -1 : 1) * (local.height < 0 ? -1 : 1);
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
               static_cast<int>(src.height)};
    SDL_FRect d{c.x - w / 2, c.y - h / 2, w, h};
    ++drawCalls_;
    // The angle follows the object's up axis, which stays right under mirroring.
    float angle = std::atan2(ey.y, ey.x) * 57.2957795f + 90.0f;
    // Canvas y points up and screen y down, so an unmirrored quad has a negative determinant: ex
    // (2, 0) and ey (0, -2) give -4 and angle 0. A positive one means mirrored.
    bool flip = det > 0;
    if (hashOnly_) {
        Mix(t);
        Mix(s);
        Mix(d);
        Mix(angle);
        Mix(flip);
        Mix(color);
        return;
    }
    if (!flip && std::fabs(angle) < 0.01f) {
        // Whole pixels: crisper text, and the software renderer keeps to its unscaled blit when sizes match.
        float x0 = std::round(d.x), y0 = std::round(d.y);
        // Far edges are rounded by themselves, so quads that touch still touch: x 5.3 with width
        // 4.4 covers 5 to 10, and a neighbour at 9.7 starts at 10.
        SDL_FRect snapped{x0, y0, std::round(d.x + d.w) - x0, std::round(d.y + d.h) - y0};
        if (record && !recordAsDrawn) record->push_back({t, s, snapped, 0, false, false, color, clip_});
        // The lookup includes target size and colour, so a hit is copied whole with no modulation
        // set.
        if (copies_)
            if (SDL_Texture* ready = copies_->Find(t, version, s, static_cast<int>(snapped.w),
                                                   static_cast<int>(snapped.h), color)) {
                if (record && recordAsDrawn)
                    record->push_back({ready,
                                       {0, 0, int(snapped.w), int(snapped.h)},
                                       snapped,
                                       0,
                                       false,
                                       false,
                                       Color::White(),
                                       clip_});
                SDL_RenderCopyF(device_.sdl(), ready, nullptr, &snapped);
                return;
            }
        if (record && recordAsDrawn) record->push_back({t, s, snapped, 0, false, false, color, clip_});
        // Modulation stays on the texture between copies, so it is set before each one.
        SDL_SetTextureColorMod(t, color.R8(), color.G8(), color.B8());
        SDL_SetTextureAlphaMod(t, color.A8());
        SDL_RenderCopyF(device_.sdl(), t, &s, &snapped);
        return;
    }
    if (record && !recordAsDrawn) record->push_back({t, s, d, angle, flip, true, color, clip_});
    if (copies_) {
        // A pixel of margin each side, so the box's whole-pixel place leaves the true centre inside it.
        const int wi = static_cast<int>(std::lround(w)), hi = static_cast<int>(std::lround(h));
        RotatedSize box = RotatedBox(wi, hi, angle);
        box.w += 2;
        box.h += 2;
        // The box sits on whole pixels and the fraction goes to Turned as the centre: with box.w
        // 12 and c.x 50.7, x0 is 44 and the centre lies at 6.7.
        const int x0 = static_cast<int>(std::floor(c.x)) - box.w / 2;
        const int y0 = static_cast<int>(std::floor(c.y)) - box.h / 2;
        if (SDL_Texture* turned =
                copies_->Turned(t, version, s, wi, hi, angle, flip, box, c.x - x0, c.y - y0)) {
            SDL_Rect part{0, 0, box.w, box.h};
            SDL_FRect at{float(x0), float(y0), float(box.w), float(box.h)};
            if (record && recordAsDrawn) record->push_back({turned, part, at, 0, false, false, color, clip_});
            // Turned is not given the colour, so it is applied here.
            SDL_SetTextureColorMod(turned, color.R8(), color.G8(), color.B8());
            SDL_SetTextureAlphaMod(turned, color.A8());
            SDL_RenderCopyF(device_.sdl(), turned, &part, &at);
            return;
        }
    }
    if (record && recordAsDrawn) record->push_back({t, s, d, angle, flip, true, color, clip_});
    SDL_SetTextureColorMod(t, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(t, color.A8());
    // Reached when there is no cache or it returned null; SDL does the turning itself.
    SDL_RenderCopyExF(device_.sdl(), t, &s, &d, angle, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::FillQuad(const Rect& local, const Affine2D& world, Color color) {
    if (color.a <= 0) return;
    Affine2D m = toScreen_ * world;
    ++drawCalls_;
    if (m.IsAxisAligned()) {
        Vec2 a = m.Apply(local.min()), b = m.Apply(local.max());
        // Opposite corners can arrive in either order after a flip or quarter turn, so the
        // rectangle is rebuilt from the smaller coordinates and absolute differences.
        SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (hashOnly_) {
            Mix(r);
            Mix(color);
            return;
        }
        if (record) record->push_back({nullptr, {}, r, 0, false, false, color, clip_});
        // An opaque fill simply overwrites, so blending is turned off.
        SDL_SetRenderDrawBlendMode(device_.sdl(), color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(device_.sdl(), color.R8(), color.G8(), color.B8(), color.A8());
        SDL_RenderFillRectF(device_.sdl(), &r);
        return;
    }
    std::vector<Vertex> tri = {{local.min(), {}}, {{local.x + local.width, local.y}, {}},
                               {local.max(), {}}, {local.min(), {}},
                               {local.max(), {}}, {{local.x, local.y + local.height}, {}}};
    // DrawTriangles counts this call itself. None of its early returns can apply here: there are
    // six vertices, a visible colour and no texture.
    --drawCalls_;
    DrawTriangles(nullptr, tri, world, color);
}

void Painter::DrawTriangles(Texture* texture, const std::vector<Vertex>& tris, const Affine2D& world,
                            Color color) {
    if (tris.empty() || color.a <= 0) return;
    SDL_Texture* t = texture ? texture->Get(device_) : nullptr;
    // A texture that was asked for but is unavailable drops the shape, rather than filling it with
    // plain colour.
    if (texture && !t) return;
    if (hashOnly_) {
        Mix(t);
        Mix(color);
        Affine2D hm = toScreen_ * world;
        for (const Vertex& vx : tris) {
            // Vertices are hashed in screen space, so a moved object changes the hash even when
            // its local shape is the same.
            Mix(hm.Apply(vx.local));
            Mix(vx.uv);
        }
        ++drawCalls_;
        return;
    }
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        // Untextured geometry uses the renderer's draw blend mode, which an opaque FillQuad may
        // have left at none.
        SDL_SetRenderDrawBlendMode(device_.sdl(), SDL_BLENDMODE_BLEND);
    }
    Affine2D m = toScreen_ * world;
    SDL_Color col{color.R8(), color.G8(), color.B8(), color.A8()};
    std::vector<SDL_Vertex> v(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) {
        Vec2 p = m.Apply(tris[i].local);
        v[i].position = {p.x, p.y};
        v[i].color = col;
        v[i].tex_coord = {tris[i].uv.x, tris[i].uv.y};
    }
    ++drawCalls_;
    // With no index list, each three consecutive vertices form one triangle, so the count must be
    // a multiple of three.
    SDL_RenderGeometry(device_.sdl(), t, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace engine
