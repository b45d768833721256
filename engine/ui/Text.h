// A label: UTF-8 text (Chinese and Latin) with size, colour, alignment, wrapping, line breaks and rich-text
// colour tags.
//
// A label keeps its rendered texture until its text, size, colour or box changes; text that changes
// frame after frame (counters, timers) switches to drawing glyph by glyph from the glyph atlas.
// Template fields (besides Graphic's): "text", "fontSize" (canvas units, default 40), "alignment"
// ("UpperLeft" ... "MiddleCenter" ... "LowerRight"), "richText" (default true), "wrap" (default true),
// "truncate" (drop lines below the box; default false), "lineSpacing" (default 1),
// "renderMode" ("Auto" | "Cached" | "Glyphs").
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class Text : public Graphic {
public:
    enum class RenderMode { Auto, Cached, Glyphs };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool truncate = false;
    float lineSpacing = 1;
    RenderMode renderMode = RenderMode::Auto;
    // How many characters (tags left out) are drawn from the start; -1 draws all. The text is always laid
    // out whole, so typed letters appear in place instead of re-centring the lines.
    int visibleCharacters = -1;

    // Width and height the text needs at its font size in canvas units (unwrapped width; wrapped height).
    float PreferredWidth() const;
    float PreferredHeight() const;

    // What the last frame used (tests, bench).
    bool drewFromGlyphAtlas() const { return lastDrawGlyphs_; }
    int labelRenders() const { return labelRenders_; }

    void Draw(Painter& painter, float groupAlpha) override;
    void Read(const Json& fields, TemplateContext& ctx) override;

    static TextAnchor ParseAnchor(const std::string& name, TextAnchor def);
    // Rasterises every character of `utf8` at these font sizes (canvas units) for the current screen scale,
    // so the first frames that show the data's and the language table's texts do not pay for it.
    static void Warm(std::string_view utf8, const std::vector<int>& fontSizes);

private:
    struct Cache;
    bool UseGlyphs() const;
    std::string text_;
    std::unique_ptr<Cache> cache_;
    uint64_t lastChangeFrame_ = 0;
    uint64_t glyphModeUntil_ = 0;
    bool lastDrawGlyphs_ = false;
    int labelRenders_ = 0;
};

}  // namespace engine
