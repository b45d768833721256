// Values from outside reach the log clipped: short, cut on a character boundary, with raw bytes escaped.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

using engine::Log;

TEST(LogClip, ValuesAreCutAndEscapedAndNoLineIsHuge) {
    struct Case {
        std::string in;
        size_t max;
        std::string out;
    } cases[] = {
        {"short", 120, "short"},
        {std::string("a\0b", 3), 120, "a\\x00b"},
        {"bad\xC3(", 120, "bad\\xC3("},
        {"\xED\xA0\x80", 120, "\\xED\\xA0\\x80"},  // a UTF-16 surrogate is not UTF-8
        {"line\nforged", 120, "line\\x0Aforged"},
        {"聚香居聚香居", 7, "聚香... (18 bytes)"},  // never half a character
        {std::string(500, 'x'), 10, "xxxxxxxxxx... (500 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Clip(c.in, c.max), c.out) << c.in;

    engine::LogCapture log;
    Log::Error(std::string(6 << 20, 'y') + " not found");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LE(log.lines()[0].text.size(), Log::kMaxLine + 40) << "a line someone forgot to clip is still bounded";
}
