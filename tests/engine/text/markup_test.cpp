/*
 * Checks how tagged text is split into styled pieces and how colour values are read. Pieces runs
 * the parser and copies its result into owned values, so that a case can compare the whole list at
 * once. Broken or unknown tags are expected to come back as plain text, in one piece with what
 * surrounds them.
 */
#include "engine/text/markup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plume {
namespace {

// Owns its text, and compares text and style together, which lets a single EXPECT_EQ cover a whole
// vector.
struct Piece {
    std::string text;
    MarkupStyle style;

    friend bool operator==(const Piece&, const Piece&) = default;
};

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    for (const MarkupPiece& piece : ParseMarkup(text)) {
        // The offset counts the tags that were skipped: in "a<b>b</b>c" the piece "b" lies at byte
        // 4.
        EXPECT_EQ(text.substr(piece.sourceOffset, piece.text.size()), piece.text);
        pieces.push_back({std::string(piece.text), piece.style});
    }
    return pieces;
}

TEST(Markup, TagsStyleTheirStretchesAndEverythingElseStaysText) {
    const Color red = Color::FromHex(0xFF0000);
    const Color blue = Color::FromHex(0x0000FF);
    const MarkupStyle plain;
    // The fields are colour, size, bold and italic, in that order. An empty optional means the tag
    // leaves that value alone.
    const MarkupStyle bold{std::nullopt, std::nullopt, true, false};
    const MarkupStyle redStyle{red, std::nullopt, false, false};
    struct Case {
        std::string text;
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        {"a<b>b</b>c", {{"a", plain}, {"b", bold}, {"c", plain}}},
        {"<color=red>x</color>", {{"x", redStyle}}},
        {"<COLOR=\"#0000FF\">x", {{"x", {blue, std::nullopt, false, false}}}},
        {"<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", redStyle}, {"b", {blue, std::nullopt, false, false}}, {"c", redStyle}}},
        {"<size=20><i>x</i></size>", {{"x", {std::nullopt, 20.0F, false, true}}}},
        // Closing what is not open, unknown tags and broken values are text.
        {"</b>x", {{"</b>x", plain}}},
        {"<u>x</u>", {{"<u>x</u>", plain}}},
        {"<size=big>x", {{"<size=big>x", plain}}},
        {"<color=#12345>x", {{"<color=#12345>x", plain}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", plain}}},
        {"<b>open", {{"open", bold}}},
        {"<b", {{"<b", plain}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
}

TEST(Markup, ReadsColoursByHexAndName) {
    EXPECT_EQ(ParseMarkupColor("#00FF00"), Color::FromHex(0x00FF00));
    const std::optional<Color> translucent = ParseMarkupColor("#FFFFFF80");
    ASSERT_TRUE(translucent);
    // Two further digits give the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(translucent->a, 128.0F / 255, 1e-6);
    EXPECT_EQ(ParseMarkupColor("Green"), Color::FromHex(0x008000));
    EXPECT_FALSE(ParseMarkupColor("#GG0000"));
    EXPECT_FALSE(ParseMarkupColor("greenish"));
    EXPECT_FALSE(ParseMarkupColor(""));
}

}  // namespace
}  // namespace plume
