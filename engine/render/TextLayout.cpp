// Rich-text parsing, greedy line breaking and alignment.
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/GlyphCache.h"

namespace engine {
namespace {

// Turns tagged text into positioned glyphs. ParseRichText strips the tags and pairs each remaining
// character with a colour; LayoutText measures those characters, cuts them into lines, and then
// places the glyphs by alignment. Lines are index ranges into the parsed characters, so the
// advance array must stay parallel to them, and characters that draw nothing keep their slot.
std::optional<Color> NamedColor(std::string_view n) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named table[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    for (auto& e : table)
        if (n == e.name) return e.c;
    return Color::Parse(n);
}

// Characters that may not begin a line; LayoutText pulls the character before them down instead.
bool IsClosingPunct(char32_t cp) {
    static const std::u32string punct = U"，。、！？；：）》」』】〕〉”’…—・,.!?;:)]}%";
    return punct.find(cp) != std::u32string::npos;
}

// Never the last character of a line: it moves down with what it opens.
bool IsOpeningPunct(char32_t cp) {
    static const std::u32string punct = U"（《「『【〔〈“‘([{";
    return punct.find(cp) != std::u32string::npos;
}

// U+2060 WORD JOINER: no line break on either side, nothing drawn. Keeps a Chinese name whole in English text.
constexpr char32_t kWordJoiner = 0x2060;

}  // namespace

std::vector<RichChar> ParseRichText(std::u32string_view t, bool rich, Color base) {
    std::vector<RichChar> out;
    out.reserve(t.size());
    // The base colour sits at the bottom and is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t cp = t[i];
        if (rich && cp == '<') {
            // Without a closing '>' the '<' falls through and is kept as text.
            size_t close = t.find('>', i);
            if (close != std::u32string_view::npos) {
                std::string tag = EncodeUtf8(t.substr(i + 1, close - i - 1));
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    // Drops the first and last characters of a quoted value: "red" with its quotes
                    // has five, and substr(1, 3) leaves red.
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\''))
                        v = v.substr(1, v.size() - 2);
                    if (auto c = NamedColor(v)) {
                        Color cc = *c;
                        // Multiplies by the base alpha so that a faded label fades its coloured
                        // words too: 0.5 in the tag and 0.5 in the base give 0.25.
                        cc.a *= base.a;
                        stack.push_back(cc);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color") {
                    // A surplus closing tag is swallowed without removing the base colour.
                    if (stack.size() > 1) stack.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                           tag.rfind("size=", 0) == 0) {
                    // accepted, not drawn differently
                } else {
                    handled = false;
                }
                if (handled) {
                    // Stops on the '>', and the loop's increment steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // Dropped so that "\r\n" makes one line break.
        if (cp == '\r') continue;
        out.push_back({cp, stack.back()});
    }
    return out;
}

TextLayoutResult LayoutText(std::u32string_view text, GlyphCache& g, const TextLayoutParams& p) {
    TextLayoutResult r;
    std::vector<RichChar> chars = ParseRichText(text, p.richText, p.color);
    const size_t n = chars.size();
    std::vector<float> adv(n);
    for (size_t i = 0; i < n; ++i) {
        // Line breaks and word joiners keep the zero advance the vector starts with.
        if (chars[i].cp == '\n' || chars[i].cp == kWordJoiner) continue;
        // Kerning with the previous character is folded into the right-hand one's advance, so a
        // line's width is a plain sum.
        adv[i] = static_cast<float>(g.Get(chars[i].cp).advance +
                                    (i > 0 ? g.Kerning(chars[i - 1].cp, chars[i].cp) : 0));
    }
    auto isSpace = [](char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; };
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t k = b; k < e; ++k) w += adv[k];
        return w;
    };
    // The range keeps its trailing spaces; only the measured width leaves them out.
    auto pushLine = [&](size_t b, size_t e) {
        size_t te = e;
        while (te > b && isSpace(chars[te - 1].cp)) --te;  // trailing spaces do not count for alignment
        lines.push_back({b, e, widthOf(b, te)});
    };
    // lastBreak is the index where the next line could begin, or npos while the current line has
    // no such place.
    size_t lineStart = 0, lastBreak = std::string::npos;
    // Whether a line may end between k - 1 and k: not before closing or after opening punctuation, not at a
    // word joiner.
    auto canBreakBefore = [&](size_t k) {
        // Refusing k at or before lineStart keeps a break from producing an empty line.
        if (k <= lineStart || k >= n) return false;
        char32_t before = chars[k - 1].cp, after = chars[k].cp;
        return before != kWordJoiner && after != kWordJoiner && !IsClosingPunct(after) && !IsOpeningPunct(before);
    };
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = chars[i].cp;
        // The newline belongs to neither line, so a text ending in one gets an empty last line.
        if (cp == '\n') {
            pushLine(lineStart, i);
            lineStart = i + 1;
            x = 0;
            lastBreak = std::string::npos;
            continue;
        }
        // Spaces may overhang the box. Requiring i > lineStart puts at least one character on each
        // line, so a box narrower than a glyph still makes progress.
        if (p.wrap && p.boxWidth > 0 && x + adv[i] > p.boxWidth && i > lineStart && !isSpace(cp)) {
            size_t brk;
            // The choices run from best to worst: break right here beside a CJK character, move
            // one character down with its punctuation, go back to the last allowed break, and
            // finally split the word.
            bool cjkHere = GlyphCache::IsCjk(cp) || GlyphCache::IsCjk(chars[i - 1].cp);
            if (cjkHere && canBreakBefore(i))
                brk = i;
            else if (cjkHere && IsClosingPunct(cp) && canBreakBefore(i - 1))
                brk = i - 1;  // carry the last character along
            else if (cjkHere && IsOpeningPunct(chars[i - 1].cp) && canBreakBefore(i - 1))
                brk = i - 1;  // the opening mark goes down with what it opens
            else if (lastBreak != std::string::npos && lastBreak > lineStart)
                brk = lastBreak;
            else if (IsClosingPunct(cp) && i - 1 > lineStart)
                brk = i - 1;
            else
                brk = i;
            pushLine(lineStart, brk);
            lineStart = brk;
            while (lineStart < i && isSpace(chars[lineStart].cp)) ++lineStart;
            // Characters between the break and i are already on the new line, so measure them
            // again. If "hello world" overflows at the 'r' (index 8), the break is at 6 and x
            // becomes the width of "wo".
            x = widthOf(lineStart, i);
            lastBreak = std::string::npos;
        }
        x += adv[i];
        // The space stays at the end of the line it closes.
        if (isSpace(cp)) lastBreak = i + 1;
        // Either side of a Chinese character is a break too, so a Latin word next to one moves down whole.
        if (i + 1 < n && (GlyphCache::IsCjk(cp) || GlyphCache::IsCjk(chars[i + 1].cp)) && canBreakBefore(i + 1))
            lastBreak = i + 1;
    }
    // Runs for empty text too, so there is always at least one line.
    pushLine(lineStart, n);

    float lineH = g.lineHeight() * p.lineSpacing;
    size_t shown = lines.size();
    // The 0.01 absorbs rounding: a box of 89.9 with 30-pixel lines gives 2.997 + 0.01 and still
    // shows three. One line is shown however low the box is.
    if (p.truncate && p.boxHeight > 0)
        shown = std::max<size_t>(1, std::min(shown, static_cast<size_t>(p.boxHeight / lineH + 0.01f)));
    r.lineCount = static_cast<int>(shown);
    // Spacing counts between lines only: three lines of height 20 at spacing 1.5 take 2 * 30 + 20
    // = 80.
    r.height = shown > 0 ? (shown - 1) * lineH + g.lineHeight() : 0;
    // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so column 2 and row
    // 1.
    int col = static_cast<int>(p.alignment) % 3, row = static_cast<int>(p.alignment) / 3;
    // Text taller than the box gives a negative top when centred: 80 in a box of 60 starts at -10.
    float top = row == 0 ? 0 : row == 1 ? (p.boxHeight - r.height) * 0.5f : p.boxHeight - r.height;
    for (size_t li = 0; li < shown; ++li) {
        const Line& L = lines[li];
        r.width = std::max(r.width, L.width);
        float left = col == 0 ? 0 : col == 1 ? (p.boxWidth - L.width) * 0.5f : p.boxWidth - L.width;
        float pen = left;
        float y = top + li * lineH;
        for (size_t k = L.begin; k < L.end; ++k) {
            if (chars[k].cp == kWordJoiner) continue;
            const Glyph& gl = g.Get(chars[k].cp);
            // Glyphs without coverage only move the pen. For the others, adv[k] - gl.advance is
            // the kerning, which shifts the glyph except at the start of a line.
            if (!gl.coverage.empty())
                r.glyphs.push_back({chars[k].cp, pen + gl.offsetX + (k > L.begin ? adv[k] - gl.advance : 0),
                                    y + gl.offsetY, chars[k].color, static_cast<uint32_t>(k)});
            pen += adv[k];
        }
    }
    return r;
}

}  // namespace engine
