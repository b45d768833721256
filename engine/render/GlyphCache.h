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
    // The inked box (trimmed of empty rows and columns) relative to the pen and the line top.
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

// Where a glyph sits in an atlas page.
struct GlyphSlot {
    class Texture* page = nullptr;
    int x = 0, y = 0;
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

    // The glyph's place in the atlas of one colour (0xRRGGBB), added on first use. Pages hold the colour
    // itself, so drawing needs no colour modulation (the software renderer's slow path).
    GlyphSlot Slot(char32_t cp, uint32_t rgb, const Glyph*& glyph);

    static bool IsCjk(char32_t cp);

private:
    TTF_Font* font_;
    int pixelSize_;
    int lineHeight_ = 0, ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, int> kerning_;
    struct Atlas {
        std::vector<std::shared_ptr<Texture>> pages;
        std::unordered_map<char32_t, GlyphSlot> slots;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    std::unordered_map<uint32_t, Atlas> atlases_;
};

}  // namespace engine
