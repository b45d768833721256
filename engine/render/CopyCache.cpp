// Ready-scaled, ready-tinted copies for the software renderer, made through a render target and bounded in
// memory.
#include "engine/render/CopyCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

size_t CopyCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.version);
    mix((uint64_t(uint32_t(k.src.x)) << 32) | uint32_t(k.src.y));
    mix((uint64_t(uint32_t(k.src.w)) << 32) | uint32_t(k.src.h));
    mix((uint64_t(uint32_t(k.w)) << 32) | uint32_t(k.h));
    mix(k.rgba ^ (k.pixels ? 0x9e3779b97f4a7c15ull : 0));
    return static_cast<size_t>(h ^ (h >> 29));
}

CopyCache::CopyCache(SDL_Renderer* renderer, int budgetScreens)
    : renderer_(renderer), budgetScreens_(budgetScreens) {}

CopyCache::~CopyCache() {
    for (auto& [key, e] : entries_) Drop(e);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

int CopyCache::readyCount() const {
    int n = 0;
    for (const auto& [key, e] : entries_) n += e.ready != nullptr || e.pixels != nullptr;
    return n;
}

void CopyCache::Drop(Entry& e) {
    if (e.pixels) {
        bytes_ -= static_cast<size_t>(e.pixels->w) * e.pixels->h * 4;
        SDL_FreeSurface(e.pixels);
        e.pixels = nullptr;
    }
    if (!e.ready) return;
    int w = 0, h = 0;
    SDL_QueryTexture(e.ready, nullptr, nullptr, &w, &h);
    bytes_ -= static_cast<size_t>(w) * h * 4;
    SDL_DestroyTexture(e.ready);
    e.ready = nullptr;
}

void CopyCache::BeginFrame(int outputWidth, int outputHeight) {
    ++frame_;
    budgetBytes_ = static_cast<size_t>(budgetScreens_) * outputWidth * outputHeight * 4;
    if (frame_ % 30 != 0) return;
    // Sizes nothing draws any more (a closed window, a finished tween, an image whose pixels changed).
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame + kKeepFrames < frame_) {
            Drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool CopyCache::Evict(uint64_t olderThan) {
    for (auto& [key, e] : entries_)
        if ((e.ready || e.pixels) && e.lastFrame < olderThan) Drop(e);
    return bytes_ <= budgetBytes_;
}

CopyCache::Entry* CopyCache::Admit(const Key& key, size_t need) {
    Entry& e = entries_[key];
    const bool seenBefore = e.lastFrame != 0;
    e.lastFrame = frame_;
    if (e.ready || e.pixels) return &e;
    if (e.failed || !seenBefore) return nullptr;
    if (need > budgetBytes_) {
        e.failed = true;
        return nullptr;
    }
    // Over budget: ready copies this frame and the last did not use make room; else this one waits.
    if (bytes_ + need > budgetBytes_ && (frame_ < 2 || !Evict(frame_ - 1) || bytes_ + need > budgetBytes_))
        return nullptr;
    return &e;
}

SDL_Texture* CopyCache::Find(SDL_Texture* source, uint64_t version, const SDL_Rect& src, int w, int h,
                             Color color) {
    if (!source || version == 0 || w <= 0 || h <= 0 || w * h < kMinArea) return nullptr;
    const uint32_t rgba = (uint32_t(color.R8()) << 24) | (uint32_t(color.G8()) << 16) |
                          (uint32_t(color.B8()) << 8) | color.A8();
    // Same size and untinted already takes the fast blitter.
    if (w == src.w && h == src.h && rgba == 0xffffffffu) return nullptr;
    const size_t need = static_cast<size_t>(w) * h * 4;
    Entry* e = Admit(Key{version, src, w, h, rgba, false}, need);
    if (!e) return nullptr;
    if (e->ready) return e->ready;
    e->ready = src.w * src.h <= kMaxPlainSource && w * h >= kMinPlainArea
                   ? BuildIfPlain(source, src, w, h, color)
                   : nullptr;
    if (!e->ready) e->ready = Build(source, src, w, h, color);
    if (!e->ready) {
        e->failed = true;
        return nullptr;
    }
    bytes_ += need;
    return e->ready;
}

SDL_Texture* CopyCache::Turned(SDL_Texture* source, uint64_t version, const SDL_Rect& src, int w, int h,
                               double degrees, bool mirror, RotatedSize box, double centreX, double centreY) {
    if (!source || version == 0 || w <= 0 || h <= 0 || w * h < kMinTurnedArea) return nullptr;
    const size_t need = static_cast<size_t>(w) * h * 4;
    Entry* e = Admit(Key{version, src, w, h, 0xffffffffu, true}, need);
    if (!e) return nullptr;
    if (!e->pixels) {
        SDL_Texture* scaled = Build(source, src, w, h, Color::White());
        e->pixels = scaled ? ReadBack(scaled, w, h) : nullptr;
        if (scaled) SDL_DestroyTexture(scaled);
        if (!e->pixels) {
            e->failed = true;
            return nullptr;
        }
        bytes_ += need;
    }
    if (box.w > scratchW_ || box.h > scratchH_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchW_ = std::max(box.w, scratchW_);
        scratchH_ = std::max(box.h, scratchH_);
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     scratchW_, scratchH_);
        if (!scratch_) {
            scratchW_ = scratchH_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    // Locking runs any queued copy of the last turned image first.
    SDL_Rect part{0, 0, box.w, box.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &part, &locked, &pitch) != 0) return nullptr;
    RotateBilinear(*e->pixels, degrees, mirror, box, centreX, centreY, static_cast<uint32_t*>(locked), pitch);
    SDL_UnlockTexture(scratch_);
    return scratch_;
}

SDL_Texture* CopyCache::BuildIfPlain(SDL_Texture* source, const SDL_Rect& src, int w, int h, Color color) {
    // The part at its own size, tinted, read back: one colour everywhere (a dim, a backdrop, a panel's
    // middle) or not.
    SDL_Texture* small = Build(source, src, src.w, src.h, color);
    SDL_Surface* px = small ? ReadBack(small, src.w, src.h) : nullptr;
    if (small) SDL_DestroyTexture(small);
    if (!px) return nullptr;
    const auto* texels = static_cast<const uint32_t*>(px->pixels);
    const uint32_t first = texels[0];
    bool plain = true;
    for (int y = 0; y < px->h && plain; ++y)
        for (int x = 0; x < px->w && plain; ++x) plain = texels[y * (px->pitch / 4) + x] == first;
    SDL_FreeSurface(px);
    if (!plain) return nullptr;
    // No alpha channel and the alpha as the texture's own: SDL blends that with its surface-alpha blitter,
    // about three times cheaper than a per-pixel-alpha one; opaque, it is a plain copy.
    SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!fill) return nullptr;
    SDL_FillRect(fill, nullptr, first & 0x00ffffffu);
    SDL_Texture* ready = SDL_CreateTextureFromSurface(renderer_, fill);
    SDL_FreeSurface(fill);
    if (!ready) return nullptr;
    const Uint8 alpha = static_cast<Uint8>(first >> 24);
    SDL_SetTextureBlendMode(ready, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(ready, alpha);
    return ready;
}

SDL_Surface* CopyCache::ReadBack(SDL_Texture* ready, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const bool ok =
        SDL_SetRenderTarget(renderer_, ready) == 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Texture* CopyCache::Build(SDL_Texture* source, const SDL_Rect& src, int w, int h, Color color) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureScaleMode(source, &scale);
    const bool tinted = color.R8() != 255 || color.G8() != 255 || color.B8() != 255 || color.A8() != 255;
    const bool scaled = w != src.w || h != src.h;
    SDL_Rect whole{0, 0, w, h};
    // Into a new target without blending, the software renderer writes texels as its blended copy would
    // blend them. A filtered (linear) copy it scales into a scratch image first and modulates on the way out
    // of it; a nearest one it samples and modulates in one go. The same two steps here.
    auto into = [&](SDL_Texture* from, const SDL_Rect* part, bool modulate) -> SDL_Texture* {
        SDL_Texture* to =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!to) return nullptr;
        // The target switch runs the frame's queued copies first, and brings the clip back after.
        if (SDL_SetRenderTarget(renderer_, to) != 0) {
            SDL_DestroyTexture(to);
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(from, modulate ? color.R8() : 255, modulate ? color.G8() : 255,
                               modulate ? color.B8() : 255);
        SDL_SetTextureAlphaMod(from, modulate ? color.A8() : 255);
        const bool ok = SDL_RenderCopy(renderer_, from, part, &whole) == 0;
        SDL_RenderFlush(renderer_);
        SDL_SetRenderTarget(renderer_, nullptr);
        if (!ok) {
            SDL_DestroyTexture(to);
            return nullptr;
        }
        return to;
    };
    SDL_Texture* ready = nullptr;
    if (scale == SDL_ScaleModeLinear && scaled && tinted) {
        if (SDL_Texture* stretched = into(source, &src, false)) {
            ready = into(stretched, nullptr, true);
            SDL_DestroyTexture(stretched);
        }
    } else {
        ready = into(source, &src, true);
    }
    SDL_SetTextureBlendMode(source, blend);
    if (ready) SDL_SetTextureBlendMode(ready, SDL_BLENDMODE_BLEND);
    return ready;
}

}  // namespace engine
