// Text layout: rich-text tags, line breaks, wrapping of Latin and Chinese, alignment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Font* f = Font::Default();
        ASSERT_TRUE(f) << "no CJK font (fonts-wqy-microhei)";
        glyphs = f->Glyphs(40);
        ASSERT_TRUE(glyphs);
    }
    int LineCount(const std::string& text, float width) {
        TextLayoutParams p;
        p.boxWidth = width;
        return LayoutText(DecodeUtf8(text), *glyphs, p).lineCount;
    }
    float Width(const std::string& text) {
        TextLayoutParams p;
        p.wrap = false;
        return LayoutText(DecodeUtf8(text), *glyphs, p).width;
    }
    GlyphCache* glyphs = nullptr;
};

TEST_F(TextLayoutTest, RichTextTags) {
    Color base{0.2f, 0.2f, 0.2f, 1};
    auto chars = ParseRichText(U"a<color=#ff0000>b<color=green>c</color>d</color>e<x>", true, base);
    std::u32string plain;
    for (auto& c : chars) plain += c.cp;
    EXPECT_EQ(plain, U"abcde<x>");  // unknown tags stay as text
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[2].color.g, 0.5f);
    EXPECT_EQ(chars[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[4].color, base);
    // Rich text off keeps the tags literally.
    EXPECT_EQ(ParseRichText(U"<color=#ff0000>x</color>", false, base).size(), 24u);
}

TEST_F(TextLayoutTest, BreaksAndWrapping) {
    struct Case {
        const char* text;
        float widthInChars;  // box width in advances of "中"
        int lines;
    };
    const float cjk = static_cast<float>(glyphs->Get(U'中').advance);
    const Case cases[] = {
        {"防沉迷时间\r\n未成年不可进入游戏", 100, 2},  // forced break, \r dropped
        {"一二三四五六七八九十", 4.5f, 3},             // Chinese wraps between any two characters
        {"一二三四，五", 4.2f, 2},  // the comma is carried down with the character before it
        {"", 10, 1},
        {"a\n\nb", 10, 3},
    };
    for (auto& c : cases) EXPECT_EQ(LineCount(c.text, c.widthInChars * cjk), c.lines) << c.text;
    // Latin wraps at spaces, keeping words whole.
    float w = Width("Lantern Kitchen");
    EXPECT_EQ(LineCount("Lantern Kitchen", w + 1), 1);
    EXPECT_EQ(LineCount("Lantern Kitchen", w - 5), 2);
    EXPECT_EQ(LineCount("Lantern Kitchen", Width("Lant")), 4);  // a word longer than the box is cut
}

// Where Chinese meets Latin is a place to break: an English word after Chinese moves down whole.
TEST_F(TextLayoutTest, MixedChineseAndLatinWrapsAtTheBoundary) {
    auto lineTexts = [&](const std::string& text, float width) {
        TextLayoutParams p;
        p.boxWidth = width;
        p.richText = true;
        auto r = LayoutText(DecodeUtf8(text), *glyphs, p);
        std::vector<std::u32string> lines(r.lineCount);
        for (auto& g : r.glyphs) {
            size_t line = static_cast<size_t>(g.y / glyphs->lineHeight());
            if (line < lines.size()) lines[line] += g.cp;
        }
        return lines;
    };
    // Each box is a little narrower than the whole text.
    struct Case {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"厨师Kitchen", {U"厨师", U"Kitchen"}},
        {"Chef厨师Kitchen", {U"Chef厨师", U"Kitchen"}},
        {"Kitchen厨师", {U"Kitchen厨", U"师"}},
        // Punctuation after a Latin word goes down with the whole word, never splits it.
        {"Number valid!", {U"Number", U"valid!"}},
        // A colour tag around the word does not change where it breaks.
        {"厨师<color=#ff0000>Kitchen</color>", {U"厨师", U"Kitchen"}},
    };
    for (const Case& c : cases) {
        TextLayoutParams p;
        p.wrap = false;
        p.richText = true;
        float whole = LayoutText(DecodeUtf8(c.text), *glyphs, p).width;
        EXPECT_EQ(lineTexts(c.text, whole - 2), c.lines) << c.text;
    }

    // The colour goes down with the word.
    TextLayoutParams p;
    p.boxWidth = Width("厨师Kitchen") - 2;
    p.richText = true;
    auto r = LayoutText(DecodeUtf8("厨师<color=#ff0000>Kitchen</color>"), *glyphs, p);
    ASSERT_FALSE(r.glyphs.empty());
    EXPECT_EQ(r.glyphs.back().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.glyphs.front().color, p.color);
}

// Chinese line-breaking rules: no line starts with closing punctuation or ends with opening punctuation, and
// a word joiner (U+2060) keeps its neighbours on one line, drawing nothing itself.
TEST_F(TextLayoutTest, PunctuationAndWordJoinersChooseTheBreak) {
    const float cjk = static_cast<float>(glyphs->Get(U'中').advance);
    auto lineTexts = [&](const std::u32string& text, float widthInChars) {
        TextLayoutParams p;
        p.boxWidth = widthInChars * cjk + 1;
        auto r = LayoutText(text, *glyphs, p);
        std::vector<std::u32string> lines(r.lineCount);
        for (auto& g : r.glyphs) {
            size_t line = static_cast<size_t>(g.y / glyphs->lineHeight());
            if (line < lines.size()) lines[line] += g.cp;
        }
        return lines;
    };
    struct Case {
        std::u32string text;
        float widthInChars;
        std::vector<std::u32string> lines;
    } cases[] = {
        {U"一二三四。五六", 4, {U"一二三", U"四。五六"}},      // the full stop takes the character before along
        {U"一二三四」五六", 4, {U"一二三", U"四」五六"}},
        {U"一二三「四五六", 4, {U"一二三", U"「四五六"}},      // the opening quote goes down with what it opens
        {U"一二三（四五六", 4, {U"一二三", U"（四五六"}},
        {U"一二三\u2060四五六", 3, {U"一二", U"三四五", U"六"}},  // joined: 三 and 四 stay together
        {U"ab 聚\u2060香\u2060居 cd", 3.5f, {U"ab", U"聚香居", U"cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(lineTexts(c.text, c.widthInChars), c.lines);
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    TextLayoutParams p;
    p.boxWidth = 1000;
    p.boxHeight = 300;
    p.alignment = TextAnchor::LowerRight;
    auto r = LayoutText(U"Hi", *glyphs, p);
    ASSERT_FALSE(r.glyphs.empty());
    EXPECT_GT(r.glyphs[0].x, 900);
    EXPECT_GT(r.glyphs[0].y, 200);
    p.alignment = TextAnchor::MiddleCenter;
    r = LayoutText(U"Hi", *glyphs, p);
    EXPECT_NEAR(r.glyphs[0].x + r.width / 2, 500, r.width);
    EXPECT_GT(r.glyphs[0].y, 100);
    EXPECT_LT(r.glyphs[0].y, 160);
}

}  // namespace
