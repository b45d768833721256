// Glyph rasterisation (once per code point and size), pair kerning cache and the shelf-packed glyph atlas.
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int kPageSize = 1024;
}

GlyphCache::GlyphCache(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    // Kerning goes through our own pair cache; hinting "light" keeps CJK strokes even at small sizes.
    TTF_SetFontKerning(font_, 0);
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    lineHeight_ = TTF_FontLineSkip(font_);
    ascent_ = TTF_FontAscent(font_);
}

GlyphCache::~GlyphCache() { TTF_CloseFont(font_); }

bool GlyphCache::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

const Glyph& GlyphCache::Get(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    if (cp != ' ' && cp != '\t' && cp != 0x3000) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
        if (s) {
            SDL_Surface* conv = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (conv) {
                g.width = conv->w;
                g.height = conv->h;
                g.offsetX = std::min(minx, 0);
                g.coverage.resize(static_cast<size_t>(g.width) * g.height);
                SDL_LockSurface(conv);
                for (int y = 0; y < g.height; ++y) {
                    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
                    for (int x = 0; x < g.width; ++x) g.coverage[y * g.width + x] = static_cast<uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(conv);
                if (conv != s) SDL_FreeSurface(conv);
            }
            SDL_FreeSurface(s);
        }
    }
    return glyphs_.emplace(cp, std::move(g)).first->second;
}

int GlyphCache::Kerning(char32_t prev, char32_t cp) {
    if (!prev || IsCjk(prev) || IsCjk(cp)) return 0;
    uint64_t key = (static_cast<uint64_t>(prev) << 32) | cp;
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    int k = TTF_GetFontKerningSizeGlyphs32(font_, prev, cp);
    kerning_[key] = k;
    return k;
}

Texture* GlyphCache::AtlasPageFor(char32_t cp, const Glyph*& glyph) {
    glyph = &Get(cp);
    return AtlasPage(*glyph);
}

Texture* GlyphCache::AtlasPage(const Glyph& cg) {
    Glyph& g = const_cast<Glyph&>(cg);
    if (g.page >= 0) return pages_[g.page].get();
    if (g.width == 0 || g.height == 0 || g.width > kPageSize || g.height > kPageSize) return nullptr;
    if (pages_.empty() || shelfX_ + g.width + 1 > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + g.height > kPageSize) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr, 0x00FFFFFF);
        pages_.push_back(Texture::FromSurface(s));
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    Texture& page = *pages_.back();
    SDL_Surface* s = page.surface();
    for (int y = 0; y < g.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (shelfY_ + y) * s->pitch) + shelfX_;
        for (int x = 0; x < g.width; ++x) row[x] = (static_cast<uint32_t>(g.coverage[y * g.width + x]) << 24) | 0xFFFFFF;
    }
    page.MarkDirty(shelfX_, shelfY_, g.width, g.height);
    g.page = static_cast<int>(pages_.size()) - 1;
    g.atlasX = shelfX_;
    g.atlasY = shelfY_;
    shelfX_ += g.width + 1;
    shelfH_ = std::max(shelfH_, g.height);
    return &page;
}

}  // namespace engine
