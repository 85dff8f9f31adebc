// The number texts the screens and the log lines show.
#include <gtest/gtest.h>

#include <string>

#include "screens/NumberText.hpp"

namespace {

TEST(NumberText, WritesNumbersAsTheScreensAndLogLinesShowThem) {
    struct Case {
        float value;
        std::string nearest, none, f1, general, plain;
    };
    const Case cases[] = {
        {2.5f, "2", "3", "2.5", "2.5", "2.5"},          // whole: halves to the even neighbour; no decimals: away from zero
        {3.5f, "4", "4", "3.5", "3.5", "3.5"},
        {0.25f, "0", "0", "0.3", "0.25", "0.25"},       // f1 rounds the half the number reads as
        {-0.25f, "0", "0", "-0.3", "-0.25", "-0.25"},
        {0.6f * 100.0f, "60", "60", "60.0", "60", "60"}, // seven significant digits
        {48.75f, "49", "49", "48.8", "48.75", "48.75"},
        {-0.0f, "0", "0", "0.0", "0", "-0"},            // a negative zero: "0" on screens, as it is in the log
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(NumberText::nearestWhole(c.value), c.nearest);
        EXPECT_EQ(NumberText::noDecimals(c.value), c.none);
        EXPECT_EQ(NumberText::fixed(c.value, 1), c.f1);
        EXPECT_EQ(NumberText::general(c.value), c.general);
        EXPECT_EQ(NumberText::plain(c.value), c.plain);
    }
}

} // namespace
