/*
 * Checks the text helpers: UTF-8 and UTF-16 conversion, ASCII case, trimming, splitting,
 * replacing, number parsing and placeholders. The tests feed literal inputs and compare the exact
 * results. Malformed characters turn into U+FFFD, malformed numbers give nullopt, and placeholders
 * without a value stay as written.
 */
#include "engine/core/strings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plume {
namespace {

// Relies on NextCharacter moving the position forward even on a bad byte; otherwise the loop would
// never end.
std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) {
        characters += NextCharacter(text, position);
    }
    return characters;
}

TEST(Strings, DecodesUtf8AndReplacesEachBadSequenceOnce) {
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        std::string bytes;
        std::u32string characters;
    };
    // A cut sequence counts as one error: E4 announces three bytes, B8 fits and z does not, so E4
    // B8 gives one replacement and z is kept. C0 can start no sequence, and A0 may not follow ED,
    // so there each byte is replaced by itself.
    const std::vector<Case> cases = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"a\u00E9\u4E2D\U0001F600"},
        {"\x80z", {R, U'z'}},                // a lone continuation byte
        {"\xC0\xAFz", {R, R, U'z'}},         // an overlong slash
        {"\xED\xA0\x80", {R, R, R}},         // an encoded surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},  // past the last character
        {"\xE4\xB8z", {R, U'z'}},            // cut short
        {"\xF0\x9F\x98", {R}},               // cut short at the end
        {"\xFF", {R}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.characters) << c.bytes;
}

TEST(Strings, Utf16RoundTripsAndReplacesLoneSurrogates) {
    const std::string text = "x\u00E9\u4E2D\U0001F600";
    const std::u16string units = ToUtf16(text);
    // One unit each for the first three characters and a surrogate pair for the last, which lies
    // above U+FFFF.
    EXPECT_EQ(units.size(), 5U);
    EXPECT_EQ(ToUtf8(units), text);
    // The literal is split because the hex escape would otherwise swallow the b as another digit.
    EXPECT_EQ(ToUtf8(u"a\xD800"
                     u"b"),
              "a\uFFFDb");
    EXPECT_EQ(ToUtf8(u"\xDC00"), "\uFFFD");
    EXPECT_EQ(ToUtf16("\xFF"), u"\uFFFD");

    std::string appended;
    // A surrogate, then the first value past U+10FFFF; neither is a character.
    AppendCharacter(appended, 0xD800);
    AppendCharacter(appended, 0x110000);
    EXPECT_EQ(appended, "\uFFFD\uFFFD");
}

TEST(Strings, CaseTrimSplitReplace) {
    EXPECT_EQ(ToLowerAscii("Atlas/UI-\u00C9"), "atlas/ui-\u00C9");
    EXPECT_TRUE(EqualsIgnoringCase("Forms/Shop", "forms/SHOP"));
    EXPECT_FALSE(EqualsIgnoringCase("Forms/Shop", "Forms/Shops"));
    EXPECT_EQ(Trim(" \t a b \n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Four separators give five pieces, empty ones included, so an empty text still gives one
    // piece.
    EXPECT_EQ(Split(",a,,b,", ','), (std::vector<std::string_view>{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string_view>{""}));
    EXPECT_EQ(ReplaceAll("aXbXXc", "X", "--"), "a--b----c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays. An empty pattern changes nothing.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    for (const char* bad : {"", "+", "-", "+-1", "1.5", " 1", "1 ", "2147483648", "0x10", "abc"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseDouble("2.5"), 2.5);
    EXPECT_EQ(ParseDouble("-1e3"), -1000.0);
    for (const char* bad : {"", "inf", "nan", "1,5", "1e999", "2.5x"}) {
        EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
    }
}

TEST(Strings, FillsOnlyPlaceholdersThatHaveAValue) {
    const std::vector<std::string> values = {"3", "Anna"};
    EXPECT_EQ(FillPlaceholders("{1} has {0} lives", values), "Anna has 3 lives");
    EXPECT_EQ(FillPlaceholders("{0}{0}", values), "33");
    EXPECT_EQ(FillPlaceholders("{2} {x} {} {-1} {0", values), "{2} {x} {} {-1} {0");
    // Doubled braces are no escape: the inner {0} becomes 3 and the outer pair stays.
    EXPECT_EQ(FillPlaceholders("{{0}}", values), "{3}");
    EXPECT_EQ(FillPlaceholders("}{", values), "}{");
}

}  // namespace
}  // namespace plume
