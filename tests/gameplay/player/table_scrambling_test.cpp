#include "gameplay/player/table_scrambling.h"

#include <string>

#include <gtest/gtest.h>

namespace plume {
namespace {

TEST(TableScrambling, RefusesKeysThatTheReaderCouldNotUndo) {
    struct Case {
        std::string_view key;
        bool serves;
    };
    const Case cases[] = {
        {"lumenkiss", true},   {"abcdefghi", true}, {"lumenkis", false},  // eight letters
        {"lumenkiss1", false},                                            // ten
        {"Lumenkiss", false},                                             // upper case
        {"lumen kis", false},                                             // a space
        {"qumenkiss", false},                                             // '{' ^ 'q' is a new line
        {"rumenkiss", false},                                             // '{' ^ 'r' is a tab
        {"lumenkist", false},  // '}' ^ 't' is a tab, wherever the table ends
        {"lwmenkiss", false},  // '}' ^ 'w' is a new line
    };
    for (const Case& c : cases) EXPECT_EQ(!TableKeyFault(c.key).has_value(), c.serves) << c.key;
}

TEST(TableScrambling, UnscramblesWhatItScrambledPastTheWhiteSpaceAtTheEnds) {
    const std::string json = R"({"model":"ünïcödé ☃ 😀","level":12})";
    const std::string stored = ScrambleTable(json, "lumenkiss");
    EXPECT_NE(stored, json);
    EXPECT_EQ(UnscrambleTable(stored, "lumenkiss"), json);
    EXPECT_EQ(UnscrambleTable(" \r\n" + stored + "\n\t", "lumenkiss"), json);
    // Scrambling twice gives the text back.
    EXPECT_EQ(ScrambleTable(stored, "lumenkiss"), json);
}

TEST(TableScrambling, AStoredTextThatBeginsWithWhiteSpaceLosesIt) {
    // ' ' ^ 'a' is 'A': the space of the plain text would be scrambled to a letter, but a stored
    // text that itself begins with a space loses it to the trim.
    const std::u16string scrambled = TextDecrypt(" ab", "abc");
    EXPECT_EQ(scrambled, (std::u16string{u'A', u'\x03', u'\x01'}));
    EXPECT_EQ(UnscrambleTable(" \x01\x03", "abc"), "`a");
}

}  // namespace
}  // namespace plume
