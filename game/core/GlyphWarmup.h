// Rasterises, before play, every character the language table and the current language's record sets show,
// so the first frame of a window full of names does not stall on new glyphs.
#pragma once
#include <string>
#include <vector>

namespace game {

class GlyphWarmup {
public:
    // The font sizes the layouts use most (body text and titles).
    static const std::vector<int>& CommonSizes();
    // Every distinct character of the language table's texts and the record sets of the current language.
    static std::string CollectCharacters();
    // Warms the default font at the common sizes; returns the number of distinct characters warmed.
    static size_t Run();
};

}  // namespace game
