// The UI font: found through fontconfig (a CJK face, WenQuanYi Micro Hei by default), read into memory once,
// opened per pixel size, each size with its own glyph cache.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlyphCache;

class Font {
public:
    // The default UI font; nullptr (logged once) when no CJK-capable font is installed.
    static Font* Default();
    static std::unique_ptr<Font> FromFile(const std::string& path);
    // The file fontconfig picks for a family that covers Chinese ("" when none).
    static std::string FindCjkFontFile();
    ~Font();

    const std::string& path() const { return path_; }
    // Glyph cache of one pixel size (opened on first use); nullptr when the face cannot be opened.
    GlyphCache* Glyphs(int pixelSize);
    // Rasterises every character of the text at these sizes now, so the first frame that shows them
    // does not pay for it.
    void Warm(std::string_view utf8, const std::vector<int>& pixelSizes);

private:
    Font() = default;
    std::string path_;
    std::vector<unsigned char> data_;  // the whole file; SDL_ttf reads from memory (file calls double the cost)
    std::map<int, std::unique_ptr<GlyphCache>> sizes_;
};

// Decodes UTF-8 into code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
