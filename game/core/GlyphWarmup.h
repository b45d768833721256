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
    // The same, spread over frames: Start collects the characters, each Step warms for about `budgetMs`
    // and says whether any are left. A window keeps its launch-bar frames short this way.
    static void Start();
    static bool Step(double budgetMs);

private:
    static inline std::u32string pending_;
    static inline size_t next_ = 0;
};

}  // namespace game
