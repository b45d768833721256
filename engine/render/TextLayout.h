// Lays text out in pixels: rich-text colour tags, forced line breaks, word wrap (Latin at spaces, CJK between
// any two characters; no closing punctuation at a line start, no opening punctuation at a line end, none at a
// U+2060 word joiner), alignment in a box.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class GlyphCache;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct PlacedGlyph {
    char32_t cp;
    float x, y;  // top-left of the glyph's coverage box, pixels from the box's top-left (y down)
    Color color;
    uint32_t index = 0;  // which character of the text (tags left out) it draws
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float width = 0, height = 0;  // extent of the laid-out lines in pixels
};

struct TextLayoutParams {
    float boxWidth = 0, boxHeight = 0;  // pixels
    bool wrap = true;
    bool truncate = false;  // drop lines that do not fit the box height
    bool richText = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::White();
};

// Strips the tags and gives each character its colour: <color=#rrggbb[aa]> or <color=red> ... </color>;
// <b>, <i> and <size=n> are accepted and ignored. Anything else in angle brackets stays literal.
struct RichChar {
    char32_t cp;
    Color color;
};
std::vector<RichChar> ParseRichText(std::u32string_view text, bool rich, Color base);

TextLayoutResult LayoutText(std::u32string_view text, GlyphCache& glyphs, const TextLayoutParams& params);

}  // namespace engine
