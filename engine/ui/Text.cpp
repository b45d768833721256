// Text drawing: cached label textures for steady text, glyph-atlas copies for text that keeps changing.
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Draws a string either as one prepared label texture or as separate quads from a glyph atlas.
// Draw first refreshes the cached layout if any input to it changed, then picks the path: a
// partial reveal or UseGlyphs selects the atlas, otherwise the label is rendered once and reused.
// setText feeds that choice by noting how closely changes follow each other. Layout works in
// screen pixels and is converted to canvas units when quads are placed.
LK_REGISTER_COMPONENT(Text);

// Holds the inputs of the last layout beside its results. Colour is part of the key because it is
// baked into the label's pixels; the component's alpha is not, as it is applied when drawing.
struct Text::Cache {
    // Key.
    std::string text;
    int pixelSize = 0;
    uint8_t r = 0, g = 0, b = 0;
    float boxW = 0, boxH = 0;
    TextAnchor alignment{};
    bool richText = false, wrap = false, truncate = false;
    float lineSpacing = 0;
    // Value.
    TextLayoutResult layout;
    std::shared_ptr<Texture> texture;  // the label (cached mode only)
    int texX = 0, texY = 0;            // its top-left in layout pixels
    // True once a render was attempted, even if it gave no texture, so an empty layout is not
    // tried again each frame.
    bool hasTexture = false;
};

// Defined here, after Cache, because destroying the cache needs its complete type.
Text::Text() = default;
Text::~Text() = default;

void Text::setText(std::string text) {
    // Setting the same text again does not count as a change, so code may call this every frame
    // and keep the cached label.
    if (text == text_) return;
    text_ = std::move(text);
    uint64_t frame = Time::frameCount();
    // Changes on consecutive frames mean a counter or a timer: draw it from the glyph atlas for a while.
    if (lastChangeFrame_ != 0 && frame - lastChangeFrame_ <= 1) glyphModeUntil_ = frame + 60;
    // 0 is reserved for "no change yet", so a change in frame 0 is stored as 1. Changes in frames
    // 100 and 101 select the atlas through frame 161; changes in frames 100 and 102 do not.
    lastChangeFrame_ = frame == 0 ? 1 : frame;
}

// An explicit render mode wins; only the automatic mode looks at the recent changes.
bool Text::UseGlyphs() const {
    if (renderMode == RenderMode::Glyphs) return true;
    if (renderMode == RenderMode::Cached) return false;
    return glyphModeUntil_ > 0 && Time::frameCount() <= glyphModeUntil_;
}

TextAnchor Text::ParseAnchor(const std::string& n, TextAnchor def) {
    // The position in this table is cast to TextAnchor, so the order must match the enum's.
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (n == names[i]) return static_cast<TextAnchor>(i);
    return def;
}

void Text::Warm(std::string_view utf8, const std::vector<int>& fontSizes) {
    Font* font = Font::Default();
    if (!font) return;
    float scale = Viewport::Current().scale;
    std::vector<int> px;
    // Same scaling and rounding as in Draw, so the warmed sizes are the ones drawn at that scale:
    // 20 at scale 1.5 warms 30.
    for (int s : fontSizes) px.push_back(std::max(1, static_cast<int>(std::lround(s * scale))));
    font->Warm(utf8, px);
}

// Lays out at the unscaled fontSize, so the width is in canvas units. Wrapping is off whatever the
// `wrap` field says, and without a font the result is 0.
float Text::PreferredWidth() const {
    Font* font = Font::Default();
    GlyphCache* g = font ? font->Glyphs(fontSize) : nullptr;
    if (!g) return 0;
    TextLayoutParams p;
    p.wrap = false;
    p.richText = richText;
    p.lineSpacing = lineSpacing;
    return LayoutText(DecodeUtf8(text_), *g, p).width;
}

float Text::PreferredHeight() const {
    Font* font = Font::Default();
    GlyphCache* g = font ? font->Glyphs(fontSize) : nullptr;
    if (!g) return 0;
    TextLayoutParams p;
    // With wrapping on, the height depends on the current rectangle width, so set the width before
    // asking.
    p.boxWidth = rect().Size().x;
    p.wrap = wrap;
    p.richText = richText;
    p.lineSpacing = lineSpacing;
    return LayoutText(DecodeUtf8(text_), *g, p).height;
}

void Text::Draw(Painter& painter, float groupAlpha) {
    if (text_.empty()) return;
    Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    Font* font = Font::Default();
    if (!font) return;
    float scale = painter.viewport().scale;
    // Glyphs are made at their on-screen pixel size, never below 1, rather than being stretched
    // from fontSize.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    GlyphCache* glyphs = font->Glyphs(px);
    if (!glyphs) return;
    Rect box = rect().LocalRect();
    float boxW = box.width * scale, boxH = box.height * scale;

    if (!cache_) cache_ = std::make_unique<Cache>();
    Cache& k = *cache_;
    // A fresh cache has pixelSize 0 and px is at least 1, so the first draw always builds a
    // layout. Box changes under half a pixel are ignored.
    bool same = k.text == text_ && k.pixelSize == px && k.r == color.R8() && k.g == color.G8() &&
                k.b == color.B8() && std::fabs(k.boxW - boxW) < 0.5f && std::fabs(k.boxH - boxH) < 0.5f &&
                k.alignment == alignment && k.richText == richText && k.wrap == wrap &&
                k.truncate == truncate && k.lineSpacing == lineSpacing;
    if (!same) {
        k.text = text_;
        k.pixelSize = px;
        k.r = color.R8(), k.g = color.G8(), k.b = color.B8();
        k.boxW = boxW, k.boxH = boxH;
        k.alignment = alignment;
        k.richText = richText, k.wrap = wrap, k.truncate = truncate, k.lineSpacing = lineSpacing;
        TextLayoutParams p;
        p.boxWidth = boxW;
        p.boxHeight = boxH;
        p.wrap = wrap;
        p.truncate = truncate;
        p.richText = richText;
        p.lineSpacing = lineSpacing;
        p.alignment = alignment;
        // Alpha is applied at draw time, so fades never re-render the label.
        p.color = {color.r, color.g, color.b, 1};
        k.layout = LayoutText(DecodeUtf8(text_), *glyphs, p);
        k.texture.reset();
        k.hasTexture = false;
    }
    Affine2D world = rect().WorldMatrix();
    // The text colour is already in the glyph pixels, so only the state tint and the alpha are
    // multiplied in; using c's RGB here would apply the colour twice.
    Color tint{stateTint.r, stateTint.g, stateTint.b, c.a};
    // Layout y runs down from the top in pixels, local y runs up in canvas units. With a box at y
    // 0, height 40 and scale 2, a quad at y 10 with height 20 lands at 40 - 30 / 2 = 25, height
    // 10.
    auto toLocal = [&](float x, float y, float w, float h) {
        return Rect{box.x + x / scale, box.y + box.height - (y + h) / scale, w / scale, h / scale};
    };

    // A partly revealed text draws glyph by glyph until it is whole, then goes back to its label.
    const bool partial = visibleCharacters >= 0 && !k.layout.glyphs.empty() &&
                         k.layout.glyphs.back().index >= static_cast<uint32_t>(visibleCharacters);
    lastDrawGlyphs_ = partial || UseGlyphs();
    if (lastDrawGlyphs_) {
        for (const PlacedGlyph& pg : k.layout.glyphs) {
            // Stopping here instead of skipping relies on the glyph indices rising along the list.
            if (partial && pg.index >= static_cast<uint32_t>(visibleCharacters)) break;
            const Glyph* g = nullptr;
            uint32_t rgb = (uint32_t(pg.color.R8()) << 16) | (uint32_t(pg.color.G8()) << 8) | pg.color.B8();
            GlyphSlot slot = glyphs->Slot(pg.cp, rgb, g);
            // Must come before `g` is used below, since it starts as null.
            if (!slot.page) continue;
            // Whole pixels, rounded as in the label path, so switching between the two does not
            // shift the text.
            float gx = std::round(pg.x), gy = std::round(pg.y);
            painter.DrawQuad(*slot.page, {float(slot.x), float(slot.y), float(g->width), float(g->height)},
                             toLocal(gx, gy, float(g->width), float(g->height)), world,
                             {tint.r, tint.g, tint.b, tint.a * pg.color.a});
        }
        return;
    }

    // A label uploaded to an earlier device (tests switch devices) is rendered again.
    if (k.hasTexture && k.texture && !k.texture->Get(painter.device())) {
        k.texture.reset();
        k.hasTexture = false;
    }
    if (!k.hasTexture) {
        k.hasTexture = true;
        if (k.layout.glyphs.empty()) return;
        // The texture covers the union of the glyph boxes, not the text box; x0 and y0 are kept as
        // its offset in the layout.
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        for (auto& pg : k.layout.glyphs) {
            const Glyph& g = glyphs->Get(pg.cp);
            int gx = static_cast<int>(std::lround(pg.x)), gy = static_cast<int>(std::lround(pg.y));
            x0 = std::min(x0, gx), y0 = std::min(y0, gy);
            x1 = std::max(x1, gx + g.width), y1 = std::max(y1, gy + g.height);
        }
        int w = x1 - x0, h = y1 - y0;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        SDL_FillRect(s, nullptr, 0);
        uint32_t* px32 = static_cast<uint32_t*>(s->pixels);
        // SDL gives the pitch in bytes and may pad rows, so it is turned into a step in 32-bit
        // pixels.
        int pitch = s->pitch / 4;
        for (auto& pg : k.layout.glyphs) {
            const Glyph& g = glyphs->Get(pg.cp);
            int gx = static_cast<int>(std::lround(pg.x)) - x0, gy = static_cast<int>(std::lround(pg.y)) - y0;
            uint32_t rgb = (uint32_t(pg.color.R8()) << 16) | (uint32_t(pg.color.G8()) << 8) | pg.color.B8();
            float ga = pg.color.a;
            for (int yy = 0; yy < g.height; ++yy) {
                uint32_t* row = px32 + (gy + yy) * pitch + gx;
                const uint8_t* cov = g.coverage.data() + yy * g.width;
                for (int xx = 0; xx < g.width; ++xx) {
                    // Scales coverage by the glyph's own alpha and rounds: 200 at alpha 0.5
                    // becomes 100.
                    uint32_t a = static_cast<uint32_t>(cov[xx] * ga + 0.5f);
                    // Neighbouring boxes overlap a little: keep the stronger coverage.
                    if (a > (row[xx] >> 24)) row[xx] = (a << 24) | rgb;
                }
            }
        }
        k.texture = Texture::FromSurface(s, false);
        k.texX = x0;
        k.texY = y0;
        ++labelRenders_;
    }
    if (!k.texture) return;
    painter.DrawQuad(
        *k.texture, {0, 0, float(k.texture->width()), float(k.texture->height())},
        toLocal(float(k.texX), float(k.texY), float(k.texture->width()), float(k.texture->height())), world,
        tint);
}

void Text::Read(const Json& f, TemplateContext& ctx) {
    Graphic::Read(f, ctx);
    if (f.contains("text")) setText(f["text"].get<std::string>());
    // Forgets the change just made by loading, so a text set by code in the next frame does not
    // look like a running counter.
    lastChangeFrame_ = 0;
    uijson::Get(f, "fontSize", fontSize);
    if (f.contains("alignment")) alignment = ParseAnchor(f["alignment"].get<std::string>(), alignment);
    uijson::Get(f, "richText", richText);
    uijson::Get(f, "wrap", wrap);
    uijson::Get(f, "truncate", truncate);
    uijson::Get(f, "lineSpacing", lineSpacing);
    if (f.contains("renderMode")) {
        std::string m = f["renderMode"].get<std::string>();
        renderMode = m == "Glyphs"   ? RenderMode::Glyphs
                     : m == "Cached" ? RenderMode::Cached
                                     : RenderMode::Auto;
    }
}

}  // namespace engine
