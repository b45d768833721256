// Glyph rasterisation (once per code point and size), pair kerning cache and the shelf-packed glyph atlas.
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {
// Small pages: a size and colour that shows a few dozen characters costs 2 MB (pixels and texture), not 8.
constexpr int kPageSize = 512;
}

// Rasterises glyphs of one opened font and packs them into per-colour atlas pages. Get() renders a
// code point once and keeps its trimmed coverage; Slot() starts from that coverage and copies it,
// tinted, into a page. Pages fill left to right in shelves, and a full page stays alive because
// earlier slots point into it. The cache takes over the font handle and closes it at the end.
GlyphCache::GlyphCache(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    // Kerning goes through our own pair cache; hinting "light" keeps CJK strokes even at small sizes.
    TTF_SetFontKerning(font_, 0);
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    lineHeight_ = TTF_FontLineSkip(font_);
    ascent_ = TTF_FontAscent(font_);
}

GlyphCache::~GlyphCache() { TTF_CloseFont(font_); }

bool GlyphCache::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// The returned reference stays valid as the map grows, since unordered_map does not move its
// elements and none are erased. A glyph that fails to render is cached empty, so it is not
// retried.
const Glyph& GlyphCache::Get(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    // Blanks keep their advance but get no coverage; their zero size makes Slot() return an empty
    // slot.
    if (cp != ' ' && cp != '\t' && cp != 0x3000) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
        if (s) {
            SDL_Surface* conv = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? s
                                    : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (conv) {
                // Keep only the inked box: most of a line-high glyph surface is empty.
                SDL_LockSurface(conv);
                auto alphaAt = [&](int x, int y) {
                    return static_cast<uint8_t>(
                        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) +
                                                          y * conv->pitch)[x] >>
                        24);
                };
                // The box starts inside out, so x1 stays -1 when no pixel has ink. Ink in columns
                // 2 to 9 gives x0 = 2 and width 8.
                int x0 = conv->w, y0 = conv->h, x1 = -1, y1 = -1;
                for (int y = 0; y < conv->h; ++y)
                    for (int x = 0; x < conv->w; ++x)
                        if (alphaAt(x, y)) {
                            x0 = std::min(x0, x), y0 = std::min(y0, y);
                            x1 = std::max(x1, x), y1 = std::max(y1, y);
                        }
                if (x1 >= 0) {
                    g.width = x1 - x0 + 1;
                    g.height = y1 - y0 + 1;
                    // The surface is taken to start at the pen, or at minx when that is negative:
                    // minx -2 with x0 = 0 gives -2, while minx 3 leaves x0 alone to give the
                    // offset.
                    g.offsetX = std::min(minx, 0) + x0;
                    g.offsetY = y0;
                    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
                    for (int y = 0; y < g.height; ++y)
                        for (int x = 0; x < g.width; ++x)
                            g.coverage[y * g.width + x] = alphaAt(x0 + x, y0 + y);
                }
                SDL_UnlockSurface(conv);
                // conv may be s itself, which must be freed only once.
                if (conv != s) SDL_FreeSurface(conv);
            }
            SDL_FreeSurface(s);
        }
    }
    return glyphs_.emplace(cp, std::move(g)).first->second;
}

int GlyphCache::Kerning(char32_t prev, char32_t cp) {
    if (!prev || IsCjk(prev) || IsCjk(cp)) return 0;
    // The order of the pair matters, so prev fills the high 32 bits: A then V gives
    // 0x0000004100000056, a different key from V then A.
    uint64_t key = (static_cast<uint64_t>(prev) << 32) | cp;
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    int k = TTF_GetFontKerningSizeGlyphs32(font_, prev, cp);
    kerning_[key] = k;
    return k;
}

GlyphSlot GlyphCache::Slot(char32_t cp, uint32_t rgb, const Glyph*& glyph) {
    const Glyph& g = Get(cp);
    // Set before any return, so the caller has the metrics even when the slot comes back with a
    // null page.
    glyph = &g;
    Atlas& a = atlases_[rgb];
    if (auto it = a.slots.find(cp); it != a.slots.end()) return it->second;
    if (g.width == 0 || g.height == 0 || g.width > kPageSize || g.height > kPageSize) return {};
    // The extra 1 is a gap between neighbours. At shelfX 500 a glyph 20 wide needs 521 > 512, so a
    // new shelf opens below the tallest glyph of the old one.
    if (!a.pages.empty() && a.shelfX + g.width + 1 > kPageSize) {
        a.shelfX = 0;
        a.shelfY += a.shelfH + 1;
        a.shelfH = 0;
    }
    if (a.pages.empty() || a.shelfY + g.height > kPageSize) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return {};
        // Fills the page with the colour at zero alpha, so filtering at a glyph's edge does not
        // blend towards black.
        SDL_FillRect(s, nullptr, rgb & 0xFFFFFF);
        a.pages.push_back(Texture::FromSurface(s));
        a.shelfX = a.shelfY = a.shelfH = 0;
    }
    Texture& page = *a.pages.back();
    SDL_Surface* s = page.surface();
    for (int y = 0; y < g.height; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (a.shelfY + y) * s->pitch) +
            a.shelfX;
        for (int x = 0; x < g.width; ++x)
            row[x] = (static_cast<uint32_t>(g.coverage[y * g.width + x]) << 24) | (rgb & 0xFFFFFF);
    }
    // Marks just this glyph's rectangle as changed, not the whole page.
    page.MarkDirty(a.shelfX, a.shelfY, g.width, g.height);
    GlyphSlot slot{&page, a.shelfX, a.shelfY};
    a.slots[cp] = slot;
    a.shelfX += g.width + 1;
    a.shelfH = std::max(a.shelfH, g.height);
    return slot;
}

}  // namespace engine
