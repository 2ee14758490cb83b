/*
 * Checks the helpers that make received text fit to show: one cleans and shortens names, one
 * reduces a country code to two capitals or nothing, and one measures length in UTF-16 units.
 */
#include "screens/social/shown_text.h"

#include <gtest/gtest.h>

namespace plume {
namespace {

struct Case {
    const char* text;
    std::size_t limit;
    const char* shown;
};

TEST(ShownText, DropsWhatSteersTheTextAndCutsItToTheRow) {
    // The ellipsis counts towards the limit, and spaces before it go: at limit 8, "abcd   efghijk"
    // keeps seven characters, then loses three spaces.
    const Case cases[] = {
        {"Ada", 16, "Ada"},
        {"<b>Bold</b>", 16, "<b>Bold</b>"},
        {"tab\there\r\nand\x1b[31mred", 40, "tab here and[31mred"},
        {"\u202egnp.exe\u2066x\u2069\u200b", 16, "gnp.exex"},
        {"\xc2\x85next\xef\xbb\xbf", 16, "next"},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcdefghi…"},
        {"abcd   efghijk", 8, "abcd…"},
        {"สวัสดีครับทุกคน", 6, "สวัสด…"},
        {"\xff\xfe", 16, "\ufffd\ufffd"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainText(c.text, c.limit), c.shown) << c.text;
}

TEST(ShownText, CountryCodesAreTwoCapitals) {
    EXPECT_EQ(CountryCode("de"), "DE");
    EXPECT_EQ(CountryCode("US"), "US");
    EXPECT_EQ(CountryCode("d"), "");
    EXPECT_EQ(CountryCode("\x1b[1;31m"), "");
    EXPECT_EQ(CountryCode("<br>"), "BR");
}

TEST(ShownText, CountsUtf16Units) {
    EXPECT_EQ(Utf16Length("Ada"), 3U);
    EXPECT_EQ(Utf16Length("小明"), 2U);
    EXPECT_EQ(Utf16Length("😀"), 2U);
}

}  // namespace
}  // namespace plume
