// Glyphs of one font at one pixel size: metrics and coverage kept in memory, and an atlas texture for text
// that changes every frame (counters, timers).
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

struct Glyph {
    int advance = 0;
    int offsetX = 0;  // where the coverage box starts relative to the pen
    int width = 0, height = 0;  // coverage box; its top is the line top
    std::vector<uint8_t> coverage;
    // Place in the atlas (page < 0 until first drawn from it).
    int page = -1;
    int atlasX = 0, atlasY = 0;
};

class GlyphCache {
public:
    GlyphCache(TTF_Font* font, int pixelSize);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    int pixelSize() const { return pixelSize_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }

    const Glyph& Get(char32_t cp);
    // Kerning between two Latin glyphs, cached per pair; CJK pairs are never kerned.
    int Kerning(char32_t prev, char32_t cp);

    // Puts the glyph on an atlas page (once) and returns that page.
    Texture* AtlasPage(const Glyph& glyph);
    Texture* AtlasPageFor(char32_t cp, const Glyph*& glyph);

    static bool IsCjk(char32_t cp);

private:
    TTF_Font* font_;
    int pixelSize_;
    int lineHeight_ = 0, ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, int> kerning_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace engine
