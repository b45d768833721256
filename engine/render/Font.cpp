// Font discovery (fontconfig), in-memory loading and UTF-8 helpers.
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/GlyphCache.h"

namespace engine {

// Finds a font file, keeps its bytes in memory and opens it once per pixel size, with UTF-8
// conversion beside it. Default() runs the search and FromFile() once, and later calls share that
// result. Glyphs() opens a size on first use over the same byte buffer, so the buffer must outlive
// the opened sizes. Warm() decodes its text and pushes each code point through those caches ahead
// of drawing.
std::string Font::FindCjkFontFile() {
    if (!FcInit()) return "";
    std::string found;
    const char* queries[] = {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn"};
    for (const char* q : queries) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(q));
        if (!pat) continue;
        // Config rules and defaults must be applied to the pattern before FcFontMatch can rank
        // fonts properly.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        if (match) {
            FcChar8* file = nullptr;
            FcCharSet* cs = nullptr;
            // FcFontMatch returns the closest font even if it lacks Chinese, so the match counts
            // only if it really has U+4E2D.
            bool cjk = FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D);
            // The string belongs to the match pattern, so it is copied into found before the
            // pattern is destroyed.
            if (cjk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        if (!found.empty()) break;
    }
    // Only the path is needed; give fontconfig's caches back.
    FcFini();
    return found;
}

// The Font stays owned by the static pointer; callers must not delete it. A failed search is
// remembered through tried and not repeated.
Font* Font::Default() {
    static std::unique_ptr<Font> font;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string path = FindCjkFontFile();
        if (path.empty()) Log::Error("text: no font covering Chinese was found (install fonts-wqy-microhei)");
        else font = FromFile(path);
    }
    return font.get();
}

std::unique_ptr<Font> Font::FromFile(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Errorf("text: TTF_Init failed: {}", TTF_GetError());
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Errorf("text: cannot read font {}", path);
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    // Only the bytes are read here; a file that is no font shows up later, when Glyphs() tries to
    // open it.
    f->data_.assign(std::istreambuf_iterator<char>(in), {});
    return f;
}

// Members die in reverse order, so sizes_ closes its fonts while data_ still holds the bytes they
// read.
Font::~Font() = default;

GlyphCache* Font::Glyphs(int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second.get();
    // SDL reads data_ in place without copying, so the vector must not change once a size is open.
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* ttf = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!ttf) {
        Log::Errorf("text: cannot open {} at {} px: {}", path_, pixelSize, TTF_GetError());
        // The failure is stored too, so a bad size is tried and logged once.
        sizes_[pixelSize] = nullptr;
        return nullptr;
    }
    auto cache = std::make_unique<GlyphCache>(ttf, pixelSize);
    GlyphCache* raw = cache.get();
    sizes_[pixelSize] = std::move(cache);
    return raw;
}

void Font::Warm(std::string_view utf8, const std::vector<int>& pixelSizes) {
    std::u32string text = DecodeUtf8(utf8);
    for (int px : pixelSizes)
        if (GlyphCache* g = Glyphs(px))
            for (char32_t cp : text) g->Get(cp);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the sequence length; 0xE4 >> 4 is 14, so three bytes. A
        // stray continuation byte gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits; each continuation byte then adds six. E4 B8 AD goes
        // 0x4, 0x138, 0x4E2D.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so E4 41 42 gives U+FFFD, A, B.
        i += ok ? len : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
