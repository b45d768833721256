// Number texts of the renovation cells and the staff and decoration dialogs.
#include <gtest/gtest.h>

#include "game/economy/decorations/DecorationItem.h"
#include "game/economy/staff/EconText.h"

using namespace game;

TEST(DecorationTexts, CellPricesAboveAMillionReadInWholeThousands) {
    struct Case {
        long long price;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, {9000, "9000"}, {1000000, "1000000"},  // exactly a million is still in full
                   {1000001, "1000k"}, {2500999, "2500k"}, {80000000, "80000k"}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(DecorationItem::PriceText(c.price), c.text);
    }
}

TEST(DecorationTexts, BonusPercentsShowTheFloatAsWritten) {
    struct Case {
        float fraction;
        const char* text;
    };
    // Workbook values arrive as floats: 0.07f is 0.0700000003 and must still read 7.
    for (Case c : {Case{0.f, "0"}, {0.05f, "5"}, {0.07f, "7"}, {0.025f, "2.5"}, {0.12f, "12"}, {0.2f, "20"},
                   {0.05f + 0.03f * 9, "32"}}) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(EconText::Percent(c.fraction), c.text);
    }
}
