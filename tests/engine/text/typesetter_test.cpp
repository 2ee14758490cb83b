/*
 * Lays texts of many scripts through a Typesetter and checks the order of the glyphs, the fonts
 * chosen, line breaks, sizes, ink and the reuse of earlier layouts. The fixture holds a
 * typesetter, which GoogleTest builds anew for each test, so language, kept layouts and atlas do
 * not carry over between tests. A layout lists glyphs, lines and quads; glyphs and lines point
 * back into the text by UTF-8 byte offsets, and quads point into the typesetter's atlas. That is
 * why a layout goes stale when the atlas is cleared.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/font.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

// So wide that a short text stays on one line unless it contains line breaks itself.
constexpr Vec2 kWideBox{2000, 200};

// Sets language and size and leaves the rest of the style at its defaults, which several tests
// below rely on, such as the one for an empty text.
TextStyle StyleFor(std::string language, float size = 40) {
    TextStyle style;
    style.language = std::move(language);
    style.size = size;
    return style;
}

// Gives each test its own typesetter and a shorter way to call it.
class TypesetterTest : public ::testing::Test {
protected:
    // Passes no density, so the typesetter's default applies. The pointer is handed on as it came,
    // because some tests compare layouts by address.
    std::shared_ptr<const TextLayout> Lay(std::string_view text, const TextStyle& style,
                                          Vec2 box = kWideBox) {
        return typesetter.Lay(text, style, box);
    }

    // The glyphs whose characters start at these bytes of the text.
    static std::vector<const PlacedGlyph*> GlyphsAt(const TextLayout& layout, std::uint32_t begin,
                                                    std::uint32_t end) {
        // The range excludes its end, and the glyphs keep the layout's order from left to right
        // rather than the order of the text. The pointers lead into the layout, so it must outlive
        // them.
        std::vector<const PlacedGlyph*> found;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.sourceOffset >= begin && glyph.sourceOffset < end) found.push_back(&glyph);
        }
        return found;
    }

    Typesetter typesetter;
};

// Arabic letters take two bytes each in UTF-8, so the four letters start at bytes 0, 2, 4 and 6.
TEST_F(TypesetterTest, ArabicJoinsAndRunsFromRightToLeft) {
    const std::string word = "\u0633\u0644\u0627\u0645";  // salaam: seen, lam, alef, meem
    const auto layout = Lay(word, StyleFor("ar"));
    ASSERT_FALSE(layout->glyphs.empty());
    const Font& font = *layout->glyphs.front().font;
    EXPECT_EQ(font.Family(), "Noto Sans Arabic");

    // Listed from left to right, so the first letter of the word comes last.
    EXPECT_EQ(layout->glyphs.back().sourceOffset, 0U);
    EXPECT_EQ(layout->glyphs.front().sourceOffset, 6U);
    // The word has no marks, so no two glyphs share an origin and the comparison can be strict.
    for (std::size_t i = 1; i < layout->glyphs.size(); ++i) {
        EXPECT_LT(layout->glyphs[i - 1].origin.x, layout->glyphs[i].origin.x);
    }
    // A seen that joins the next letter takes its initial form, not the one it has alone.
    EXPECT_NE(layout->glyphs.back().glyph, font.GlyphFor(U'\u0633'));

    // Text already in presentation forms shows as wide, and also from the right.
    const auto preshaped = Lay(ShapeArabicForDisplay(word), StyleFor("ar"));
    // The shaper has already joined lam and alef into one character here, so equal counts mean
    // that the typesetter formed the same ligature from the plain letters.
    ASSERT_EQ(preshaped->glyphs.size(), layout->glyphs.size());
    EXPECT_NEAR(preshaped->lines[0].rect.size.x, layout->lines[0].rect.size.x, 0.5F);
    EXPECT_EQ(preshaped->glyphs.back().sourceOffset, 0U);
}

// From left to right the line should read "Plume", "123" and then the Arabic word, although the
// number comes last in the text.
TEST_F(TypesetterTest, LatinBeforeArabicStaysOnTheLeftAndNumbersReadWithTheArabic) {
    const std::string text = "Plume \u0633\u0644\u0627\u0645 123";
    const auto layout = Lay(text, StyleFor("en"));
    // "Plume" takes bytes 0 to 4, the Arabic word 6 to 13 and the digits 15 to 17, with a space at
    // 5 and at 14.
    const auto latin = GlyphsAt(*layout, 0, 5);
    const auto arabic = GlyphsAt(*layout, 6, 14);
    const auto digits = GlyphsAt(*layout, 15, 18);
    ASSERT_EQ(latin.size(), 5U);
    ASSERT_FALSE(arabic.empty());
    ASSERT_EQ(digits.size(), 3U);
    EXPECT_LT(latin.back()->origin.x, arabic.front()->origin.x);
    // A number after Arabic belongs to its right-to-left run, and keeps its own order.
    EXPECT_GT(digits.front()->origin.x, latin.back()->origin.x);
    // The front glyph is the leftmost one of the Arabic word, so the whole number has to end
    // before the word begins.
    EXPECT_LT(digits.back()->origin.x, arabic.front()->origin.x);
    EXPECT_LT(digits[0]->sourceOffset, digits[1]->sourceOffset);
    EXPECT_EQ(latin.front()->font->Family(), "Quicksand");
    EXPECT_EQ(arabic.front()->font->Family(), "Noto Sans Arabic");
}

// The same two scripts with Arabic as the style's language and first in the text. The word takes
// bytes 0 to 7 and the Latin letters 9 to 13.
TEST_F(TypesetterTest, ARightToLeftParagraphPutsItsFirstWordOnTheRight) {
    const std::string text = "\u0633\u0644\u0627\u0645 Plume";
    const auto layout = Lay(text, StyleFor("ar"));
    const auto arabic = GlyphsAt(*layout, 0, 8);
    const auto latin = GlyphsAt(*layout, 9, 14);
    ASSERT_FALSE(arabic.empty());
    ASSERT_EQ(latin.size(), 5U);
    EXPECT_GT(arabic.front()->origin.x, latin.back()->origin.x);
    // Latin letters read from left to right inside the paragraph too.
    EXPECT_EQ(latin.front()->sourceOffset, 9U);
}

// Thai marks its words with no spaces, so the breaks have to come from knowledge of the language.
// Korean has spaces, and a break between two syllables of a word would be wrong.
TEST_F(TypesetterTest, ThaiAndKoreanBreakBetweenWords) {
    struct Case {
        std::string language;
        std::string text;
        std::vector<std::uint32_t> wordStarts;  // in bytes
    };
    // Thai and Korean characters take three bytes each. The first Thai word has four, so the
    // second starts at byte 12; the first Korean word has two and a space, so the second starts at
    // byte 7.
    const std::vector<Case> cases = {
        // "Thai is very easy": five words with no space between them.
        {"th",
         "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22\u0E19\u0E34\u0E14"
         "\u0E40\u0E14\u0E35\u0E22\u0E27",
         {0, 12, 21, 33, 42}},
        // Korean words are spaced, and its syllables would break like ideographs.
        {"ko",
         "\uAC19\uC740 \uBB3C\uAC74 \uC138 \uAC1C\uB97C \uBAA8\uC73C\uC138\uC694",
         {0, 7, 14, 18, 25}},
    };
    for (const Case& c : cases) {
        const TextStyle style = StyleFor(c.language, 40);
        const auto whole = Lay(c.text, style);
        ASSERT_EQ(whole->lines.size(), 1U);
        // The box is measured from the text itself. At less than half its width a break is needed
        // whatever the font's widths are.
        const auto layout = Lay(c.text, style, {whole->lines[0].rect.size.x * 0.45F, 1000});
        ASSERT_GE(layout->lines.size(), 2U) << c.language;
        for (const TextLine& line : layout->lines) {
            EXPECT_NE(std::find(c.wordStarts.begin(), c.wordStarts.end(), line.sourceBegin),
                      c.wordStarts.end())
                << c.language << ": a line starts inside a word, at byte " << line.sourceBegin;
        }
    }
    EXPECT_EQ(Lay(cases[0].text, StyleFor("th"))->glyphs.front().font->Family(), "Noto Sans Thai");
}

// The ideograph is one code point in all these languages, so only the language can decide the
// face. Script, region, an underscore in place of the hyphen and a bare "zh" are all tried.
TEST_F(TypesetterTest, IdeographsTakeTheFaceOfTheirLanguage) {
    // This character is drawn differently in each of the four.
    const std::string bone = "\u9AA8";
    struct Case {
        std::string language;
        std::string family;
    };
    const std::vector<Case> cases = {
        {"zh-Hans", "Noto Sans CJK SC"}, {"zh", "Noto Sans CJK SC"},
        {"zh-Hant", "Noto Sans CJK TC"}, {"zh_TW", "Noto Sans CJK TC"},
        {"zh-HK", "Noto Sans CJK HK"},   {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"},      {"en", "Noto Sans CJK SC"},
    };
    std::vector<std::uint32_t> glyphs;
    for (const Case& c : cases) {
        const auto layout = Lay(bone, StyleFor(c.language));
        ASSERT_EQ(layout->glyphs.size(), 1U) << c.language;
        EXPECT_EQ(layout->glyphs[0].font->Family(), c.family) << c.language;
        // Kept in the order of the cases, because the comparisons below pick them by index: 0 is
        // zh-Hans, 2 is zh-Hant and 5 is ja. A new case belongs at the end.
        glyphs.push_back(layout->glyphs[0].glyph);
    }
    EXPECT_NE(glyphs[0], glyphs[2]) << "Simplified and Traditional Chinese draw it alike";
    EXPECT_NE(glyphs[0], glyphs[5]) << "Simplified Chinese and Japanese draw it alike";

    // A style that names no language takes the game's.
    const TextStyle unnamed;
    // Text and style stay the same in these three calls while the language changes between them. A
    // layout kept from an earlier call must not be returned after SetLanguage.
    EXPECT_EQ(Lay(bone, unnamed)->glyphs[0].font->Family(), "Noto Sans CJK SC");
    typesetter.SetLanguage("zh-Hant");
    EXPECT_EQ(Lay(bone, unnamed)->glyphs[0].font->Family(), "Noto Sans CJK TC");
    typesetter.SetLanguage("ja");
    EXPECT_EQ(Lay(bone, unnamed)->glyphs[0].font->Family(), "Noto Sans CJK JP");
}

// Compares the font of each glyph in order. This works because the samples run from left to right
// and give one glyph a character, so a sample with ligatures or reordered vowels would not line up
// with its list.
TEST_F(TypesetterTest, FallsBackRunByRunToAFontThatHasTheCharacters) {
    struct Case {
        std::string language;
        std::string text;
        std::vector<std::string> families;  // of the characters, one a character
    };
    const std::vector<Case> cases = {
        // Quicksand has no Cyrillic; the space stays with the word before it.
        {"en",
         "Hi \u041C\u0438\u0440",
         {"Quicksand", "Quicksand", "Quicksand", "Noto Sans", "Noto Sans", "Noto Sans"}},
        // Russian takes everything from one font, so that its letters and digits match.
        {"ru",
         "\u041C\u0438\u0440 7",
         {"Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans"}},
        // Devanagari beside Latin.
        {"en",
         "ok \u0928\u092E",
         {"Quicksand", "Quicksand", "Quicksand", "Noto Sans Devanagari", "Noto Sans Devanagari"}},
        // Vietnamese letters are all in the rounded font.
        {"vi", "\u1EC7t", {"Quicksand", "Quicksand"}},
    };
    for (const Case& c : cases) {
        const auto layout = Lay(c.text, StyleFor(c.language));
        std::vector<std::string> families;
        for (const PlacedGlyph& glyph : layout->glyphs) families.push_back(glyph.font->Family());
        EXPECT_EQ(families, c.families) << c.text;
    }
}

TEST_F(TypesetterTest, BadBytesAndMissingCharactersShowAReplacementMark) {
    // The literals are split because a hex escape takes in all hex digits that follow, and "b" is
    // one. The last text holds the first two bytes of a three-byte character, and both together
    // must show as one mark, not two.
    for (const std::string text : {"a\xFF"
                                   "b",
                                   "a\U0010FFFD"
                                   "b",
                                   "a\xE4\xB8"
                                   "b"}) {
        const auto layout = Lay(text, StyleFor("en"));
        ASSERT_EQ(layout->glyphs.size(), 3U) << text;
        const PlacedGlyph& mark = layout->glyphs[1];
        EXPECT_EQ(mark.glyph, mark.font->GlyphFor(kReplacementCharacter)) << text;
        // Keeps the check above from passing with glyph 0 on both sides.
        EXPECT_NE(mark.glyph, 0U);
        // It has ink: three glyphs, three quads.
        EXPECT_EQ(layout->quads.size(), 3U) << text;
    }
    // Controls and joiners are no missing characters.
    const auto layout = Lay("a\u200Db\x01", StyleFor("en"));
    for (const PlacedGlyph& glyph : layout->glyphs) {
        EXPECT_NE(glyph.glyph, glyph.font->GlyphFor(kReplacementCharacter));
    }
}

// Tries texts that break in different ways: at spaces, between ideographs and, for the long German
// word, between letters.
TEST_F(TypesetterTest, WrappedLinesNeverExceedTheWidth) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"en", "Collect three alike to clear them from the row before it fills up"},
        {"de", "Donaudampfschifffahrtsgesellschaftskapitän"},  // one word, cut between letters
        {"zh",
         "\u4E09\u4E2A\u76F8\u540C\u7684\u7269\u54C1\u4F1A\u6D88\u5931\uFF0C\u8D5A\u53D6"
         "\u661F\u661F\u548C\u91D1\u5E01\u3002"},
        {"ja",
         "\u540C\u3058\u3082\u306E\u30923\u3064\u305D\u308D\u3048\u308B\u3068\u6D88"
         "\u3048\u307E\u3059\u3002"},
        {"ar",
         "\u0627\u062C\u0645\u0639 \u062B\u0644\u0627\u062B\u0629 \u0645\u062A\u0634"
         "\u0627\u0628\u0647\u0629 \u0644\u062A\u062E\u062A\u0641\u064A"},
        {"hi",
         "\u0924\u0940\u0928 \u090F\u0915 \u091C\u0948\u0938\u0940 \u091A\u0940\u091C"
         "\u0947\u0902 \u092E\u093F\u0932\u093E\u090F\u0901"},
    };
    for (const auto& [language, text] : texts) {
        for (const float width : {120.0F, 230.0F, 400.0F}) {
            TextStyle style = StyleFor(language, 32);
            style.outlineWidth = 3;
            const auto layout = Lay(text, style, {width, 2000});
            ASSERT_FALSE(layout->lines.empty());
            for (const TextLine& line : layout->lines) {
                // The outline needs its width on both sides, so a box of 120 with an outline of 3
                // leaves 114 for the line. The small addition allows for rounding.
                EXPECT_LE(line.rect.size.x, width - 2 * style.outlineWidth + 0.01F)
                    << language << " at " << width;
                EXPECT_GE(line.rect.min.x, style.outlineWidth - 0.01F) << language;
            }
            // At 400 a text may fit on one line, so a break is asked for only at 120 and 230.
            if (width < 300) {
                EXPECT_GT(layout->lines.size(), 1U) << language << " at " << width;
            }
        }
    }
}

// Follows the shrinking search from both ends: the size it picks has to fit, and the next larger
// one must not.
TEST_F(TypesetterTest, ShrinkingTakesTheLargestSizeThatFits) {
    TextStyle style = StyleFor("en", 60);
    style.shrinkToFit = true;
    style.minSize = 12;
    const Vec2 box{300, 120};
    const std::string text = "Out of moves! Watch a video to get three more";
    const auto layout = Lay(text, style, box);
    EXPECT_TRUE(layout->fits);
    EXPECT_LT(layout->fontSize, 60);
    EXPECT_GE(layout->fontSize, 12);
    // The wrapped lines together must stay within the height of the box, not just each line within
    // its width.
    EXPECT_GE(layout->extent.min.y, -0.01F);
    EXPECT_LE(layout->extent.Max().y, box.y + 0.01F);

    TextStyle larger = style;
    larger.shrinkToFit = false;
    larger.size = layout->fontSize + Typesetter::kShrinkStep;
    // Laid one step larger and without shrinking, the text must overflow. A result that was small
    // enough but not the largest would fail here.
    EXPECT_FALSE(Lay(text, larger, box)->fits);

    // Short text keeps the largest size; text that fits at none takes the smallest.
    EXPECT_EQ(Lay("Play", style, box)->fontSize, 60);
    const auto crammed = Lay(text + text + text + text, style, {100, 30});
    EXPECT_FALSE(crammed->fits);
    // When nothing fits, the layout is still made at the smallest size and says so through fits,
    // rather than coming back empty.
    EXPECT_EQ(crammed->fontSize, 12);

    // A long word shrinks rather than being cut, until only cutting helps.
    const std::string word = "Donaudampfschifffahrtsgesellschaft";
    const auto shrunk = Lay(word, style, {400, 200});
    EXPECT_TRUE(shrunk->fits);
    EXPECT_EQ(shrunk->lines.size(), 1U);
    const auto cut = Lay(word, style, {100, 200});
    // The pieces of a cut word may all be narrow enough, yet fits is false, because cutting a word
    // does not count as fitting.
    EXPECT_FALSE(cut->fits);
    EXPECT_GT(cut->lines.size(), 1U);
    EXPECT_EQ(cut->fontSize, 12);

    // Without wrapping, a line shrinks until it is as narrow as the box.
    style.wrap = false;
    const auto single = Lay(text, style, {400, 120});
    EXPECT_TRUE(single->fits);
    ASSERT_EQ(single->lines.size(), 1U);
    EXPECT_LE(single->lines[0].rect.size.x, 400);
}

// Checks where a single line lands. Height counts from the bottom of the box, so the top is the
// fraction 1 and the bottom 0.
TEST_F(TypesetterTest, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vec2 lineCorner;  // where the line's box starts, as a fraction of the free room
    };
    const std::vector<Case> cases = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {0, 1}},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, {0.5F, 0.5F}},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {1, 0}},
    };
    const Vec2 box{500, 300};
    for (const Case& c : cases) {
        TextStyle style = StyleFor("en");
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        const auto layout = Lay("Level 12", style, box);
        ASSERT_EQ(layout->lines.size(), 1U);
        const Rect& line = layout->lines[0].rect;
        // The fraction applies to the room the line leaves free. A line of 100 by 50 in this box
        // leaves 400 by 250, so centred it starts at 200, 125 and at the lower right at 400, 0.
        const Vec2 expected = (box - line.size) * c.lineCorner;
        EXPECT_NEAR(line.min.x, expected.x, 0.01F);
        EXPECT_NEAR(line.min.y, expected.y, 0.01F);
        // The ink sits within the line.
        for (const GlyphQuad& quad : layout->quads) {
            // Ink may reach a little past a glyph's advance to the side, hence the 2 units. Above
            // and below no such room is given.
            EXPECT_GE(quad.place.min.x, line.min.x - 2);
            EXPECT_LE(quad.place.Max().x, line.Max().x + 2);
            EXPECT_GE(quad.place.min.y, line.min.y);
            EXPECT_LE(quad.place.Max().y, line.Max().y);
        }
    }
}

// Stacked marks reach beyond the usual height of a letter. The line's box has to grow with them,
// or the text has to shrink, so that no mark is cut off by a box 80 units high.
TEST_F(TypesetterTest, InkStaysInsideItsLineEvenWhereMarksStack) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"ar", "\u0627\u062C\u0645\u0639 \u062B\u0644\u0627\u062B\u0629"},
        {"ar", "\u0628\u0650\u0651 \u0644\u064E\u0651\u0670"},  // marks below and stacked above
        {"th", "\u0E0D\u0E39\u0E49 \u0E1B\u0E34\u0E48\u0E19"},  // a tall consonant, marks on top
        {"vi", "\u1EA8\u1EEA \u1EDE"},                          // capitals with two marks
        {"hi", "\u0915\u094D\u0930\u093F \u0926\u0943"},
        {"en", "Ag\u00C5j"},
    };
    for (const auto& [language, text] : texts) {
        TextStyle style = StyleFor(language, 50);
        style.shrinkToFit = true;
        style.minSize = 20;
        const auto layout = Lay(text, style, {600, 80});
        ASSERT_EQ(layout->lines.size(), 1U) << text;
        const TextLine& line = layout->lines[0];
        for (const GlyphQuad& quad : layout->quads) {
            // One unit is allowed because quads cover whole pixels and can start slightly before
            // the ink.
            EXPECT_GE(quad.place.min.y, line.rect.min.y - 1) << text;
            EXPECT_LE(quad.place.Max().y, line.rect.Max().y + 1) << text;
        }
        EXPECT_GE(line.rect.min.y, -0.01F) << text;
        EXPECT_LE(line.rect.Max().y, 80.01F) << text;
    }
    // A plain Arabic word keeps its size in a box that holds its ink, though the font's own
    // line is more than twice as tall as its size.
    TextStyle style = StyleFor("ar", 40);
    style.shrinkToFit = true;
    // A line height taken from the font alone would be over 80 units here and make the text shrink
    // in a box of 64.
    EXPECT_EQ(Lay("\u0633\u0644\u0627\u0645", style, {600, 64})->fontSize, 40);
}

// Counts lines in a text with an empty one between two breaks, then checks the spacing and the
// height of an empty text.
TEST_F(TypesetterTest, LineBreaksInTheTextStartLinesAndSpacingSpreadsThem) {
    TextStyle style = StyleFor("en");
    style.wrap = false;
    const auto layout = Lay("one\ntwo\n\nfour", style);
    ASSERT_EQ(layout->lines.size(), 4U);
    // The breaks lie at bytes 3, 7 and 8, so the lines start at 0, 4, 8 and 9, and the third is
    // empty.
    EXPECT_EQ(layout->lines[1].sourceBegin, 4U);
    EXPECT_EQ(layout->lines[3].sourceBegin, 9U);
    // Three, three and four letters make ten.
    EXPECT_EQ(layout->glyphs.size(), 10U) << "line breaks draw nothing";
    style.lineSpacing = 1.5F;
    const auto spaced = Lay("one\ntwo\n\nfour", style);
    // The spacing scales the height of all four lines, not just the three steps between them, so
    // the whole extent grows by exactly half.
    EXPECT_NEAR(spaced->extent.size.y, layout->extent.size.y * 1.5F, 0.01F);
    // An empty text keeps one line as tall as the others, for a caret.
    const auto empty = Lay("", StyleFor("en"), {300, 200});
    ASSERT_EQ(empty->lines.size(), 1U);
    EXPECT_TRUE(empty->glyphs.empty());
    EXPECT_NEAR(empty->lines[0].rect.size.y, layout->lines[0].rect.size.y, 0.01F);
    // The line's centre is at half the height of 200, as the default style places text in the
    // middle.
    EXPECT_NEAR(empty->lines[0].rect.Center().y, 100, 0.01F);
}

// Asks for little: at least one line and a font size that is a number. With shrinking on, it also
// shows that the search for a size comes to an end for these values.
TEST_F(TypesetterTest, OddSizesAndBoxesLayOutWithoutFailing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30F;
    struct Case {
        float size;
        float minSize;
        float outline;
        float spacing;
        Vec2 box;
    };
    // Empty and negative boxes, sizes of zero and below, a smallest size above the wanted one, and
    // values that are not numbers. The last kind matters because comparisons such as less-than are
    // false for NaN, so a plain range check can let it through.
    const std::vector<Case> cases = {
        {40, 10, 0, 1, {0, 0}},
        {40, 10, 2, 1, {-50, -50}},
        {0, 0, 0, 1, {300, 100}},
        {-5, -9, -1, -1, {300, 100}},
        {nan, nan, nan, nan, {nan, nan}},
        {huge, 10, 0, 1, {300, 100}},
        {40, huge, huge, 1, {huge, huge}},
    };
    for (const Case& c : cases) {
        for (const bool shrink : {false, true}) {
            TextStyle style = StyleFor("en");
            style.size = c.size;
            style.minSize = c.minSize;
            style.outlineWidth = c.outline;
            style.lineSpacing = c.spacing;
            style.shrinkToFit = shrink;
            const auto layout = Lay("Odd sizes, odd boxes", style, c.box);
            EXPECT_FALSE(layout->lines.empty());
            EXPECT_FALSE(std::isnan(layout->fontSize));
        }
    }
}

// Quads are drawn in their order. If outlines were mixed with fills, the outline of one letter
// could cover the fill of the letter before it.
TEST_F(TypesetterTest, OutlinesComeFirstAndSurroundTheirGlyphs) {
    TextStyle style = StyleFor("en");
    style.outlineWidth = 4;
    const auto layout = Lay("Go", style);
    // Two letters give four quads: 0 and 1 are the outlines, 2 and 3 the fills, so an outline's
    // fill lies two places further on.
    ASSERT_EQ(layout->quads.size(), 4U);
    EXPECT_TRUE(layout->quads[0].outline);
    EXPECT_TRUE(layout->quads[1].outline);
    EXPECT_FALSE(layout->quads[2].outline);
    for (int i = 0; i < 2; ++i) {
        const Rect& ring = layout->quads[i].place;
        const Rect& fill = layout->quads[i + 2].place;
        // The outline reaches 4 units beyond the fill on each side. One unit of play covers the
        // rounding to whole pixels.
        EXPECT_NEAR(ring.min.x, fill.min.x - 4, 1);
        EXPECT_NEAR(ring.Max().y, fill.Max().y + 4, 1);
    }
}

TEST_F(TypesetterTest, MarkupColoursAndSizesItsStretchesOnlyWhenAsked) {
    TextStyle style = StyleFor("en");
    style.markup = true;
    const auto layout = Lay("a<color=#FF0000>b</color><size=80>c</size>", style);
    ASSERT_EQ(layout->glyphs.size(), 3U);
    ASSERT_EQ(layout->quads.size(), 3U);
    // No colour means the stretch takes whatever colour the text is painted in.
    EXPECT_FALSE(layout->quads[0].color.has_value());
    EXPECT_EQ(layout->quads[1].color, Color::FromHex(0xFF0000));
    // The offset counts the tags too: 1 for "a", 15 for the opening colour tag, 1 for "b", 8 for
    // its closing tag and 9 for the size tag make 34.
    EXPECT_EQ(layout->glyphs[2].sourceOffset, 34U);
    EXPECT_GT(layout->quads[2].place.size.y, layout->quads[0].place.size.y * 1.5F);

    style.markup = false;
    // With markup off the tags are drawn as text, so all nine characters give a glyph.
    EXPECT_EQ(Lay("a<b>c</b>", style)->glyphs.size(), 9U);
}

// Compares layouts by address to tell a kept one from a new one. Holding on to the first keeps its
// memory in use, so a new layout cannot appear at the same address and pass for it.
TEST_F(TypesetterTest, KeepsLayoutsUntilTheAtlasStartsAfresh) {
    const TextStyle style = StyleFor("en");
    const auto first = Lay("Coins", style);
    {
        // The inner block ends the counter before the calls below, which are expected to make new
        // layouts and so to allocate.
        const AllocationCounter counter;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Lay("Coins", style), first);
        EXPECT_EQ(counter.Count(), 0) << "a layout that is kept costs no allocation";
    }
    // The box and the style are part of what identifies a kept layout, not just the text.
    EXPECT_NE(Lay("Coins", style, {300, 100}), first);
    TextStyle other = style;
    other.horizontal = HorizontalAlignment::Left;
    EXPECT_NE(Lay("Coins", other), first);
    EXPECT_TRUE(typesetter.IsCurrent(*first));

    // Clearing drops the glyphs the quads point to. The old layout can still be read, but drawing
    // it would show the wrong pixels, so the same request has to give a new one.
    typesetter.Atlas().Clear();
    EXPECT_FALSE(typesetter.IsCurrent(*first));
    const auto again = Lay("Coins", style);
    EXPECT_NE(again, first);
    EXPECT_TRUE(typesetter.IsCurrent(*again));
    EXPECT_EQ(again->quads.size(), first->quads.size());
}

// Lay returns a layout that the typesetter keeps, while LayInto fills one that the caller owns.
// Both must give the same result, and LayInto must not allocate once its layout has grown large
// enough.
TEST_F(TypesetterTest, LayingIntoALayoutGivesWhatIsKeptAndReusesItsRoom) {
    struct Case {
        std::string language;
        std::string text;
        Vec2 box;
        bool shrink;
        bool markup;
    };
    // The long texts come first and the empty one last, so anything not cleared from the shared
    // layout would show as extra lines or quads.
    const std::vector<Case> cases = {
        {"en", "Collect three alike before the row fills up", {230, 400}, false, false},
        {"en", "Out of moves! Watch a video to get three more", {300, 120}, true, false},
        {"en", "<b>Level</b> <color=#FFD700>12</color>", kWideBox, false, true},
        {"ar",
         "\u0627\u062C\u0645\u0639 3 \u062B\u0644\u0627\u062B\u0629",
         {200, 400},
         false,
         false},
        {"en", "", kWideBox, false, false},
    };
    // One layout serves them all, so that nothing of one text may stay behind in the next.
    TextLayout reused;
    for (const Case& each : cases) {
        TextStyle style = StyleFor(each.language, 40);
        style.wrap = true;
        style.outlineWidth = 2;
        style.shrinkToFit = each.shrink;
        style.minSize = 12;
        style.markup = each.markup;
        const auto kept = Lay(each.text, style, each.box);
        // Comes straight after Lay, so both layouts point into the atlas in the same state and
        // their texture coordinates can be compared exactly.
        typesetter.LayInto(each.text, style, each.box, 1, reused);
        EXPECT_EQ(reused.fontSize, kept->fontSize) << each.text;
        EXPECT_EQ(reused.fits, kept->fits) << each.text;
        EXPECT_EQ(reused.extent, kept->extent) << each.text;
        EXPECT_TRUE(typesetter.IsCurrent(reused));
        ASSERT_EQ(reused.lines.size(), kept->lines.size()) << each.text;
        for (std::size_t i = 0; i < kept->lines.size(); ++i) {
            EXPECT_EQ(reused.lines[i].rect, kept->lines[i].rect) << each.text;
            EXPECT_EQ(reused.lines[i].sourceEnd, kept->lines[i].sourceEnd) << each.text;
        }
        ASSERT_EQ(reused.quads.size(), kept->quads.size()) << each.text;
        for (std::size_t i = 0; i < kept->quads.size(); ++i) {
            EXPECT_EQ(reused.quads[i].place, kept->quads[i].place) << each.text;
            EXPECT_EQ(reused.quads[i].uvLowerLeft, kept->quads[i].uvLowerLeft) << each.text;
            EXPECT_EQ(reused.quads[i].outline, kept->quads[i].outline) << each.text;
            EXPECT_EQ(reused.quads[i].color, kept->quads[i].color) << each.text;
        }
    }

    // A clock: every second a new text, and once its glyphs are in the atlas no allocation.
    const TextStyle clock = StyleFor("en", 36);
    // Puts all digits and the colon into the atlas at the clock's size, so that drawing glyphs
    // costs nothing later. The first LayInto then gives the layout its room, and both have to
    // happen before counting starts.
    Lay("0123456789:", clock);
    TextLayout shown;
    typesetter.LayInto("59:59", clock, {200, 60}, 1, shown);
    const AllocationCounter counter;
    // Runs from 59:58 down to 59:01, so nearly every call has a text not laid before, and keeping
    // layouts by text could not hide an allocation.
    for (int left = 3598; left > 3540; --left) {
        // Five characters fit in the space a std::string holds within itself, so making the text
        // does not disturb the count.
        const std::string text = fmt::format("{:02}:{:02}", left / 60, left % 60);
        typesetter.LayInto(text, clock, {200, 60}, 1, shown);
    }
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(shown.quads.size(), 5U);
}

// The density changes how many atlas pixels a glyph gets, but not its size in units.
TEST_F(TypesetterTest, RendersAtThePixelDensityOfTheScreen) {
    const TextStyle style = StyleFor("en", 30);
    const auto single = typesetter.Lay("W", style, kWideBox, 1);
    const auto doubled = typesetter.Lay("W", style, kWideBox, 2);
    ASSERT_EQ(single->quads.size(), 1U);
    ASSERT_EQ(doubled->quads.size(), 1U);
    // The same size in units, from twice as many pixels.
    EXPECT_NEAR(doubled->quads[0].place.size.x, single->quads[0].place.size.x, 1);
    // Texture coordinates run from 0 to 1 across a page, so their difference times the page size
    // gives the glyph's size in atlas pixels.
    const Vec2 pixels = (doubled->quads[0].uvUpperRight - doubled->quads[0].uvLowerLeft) *
                        static_cast<float>(AtlasPage::kSize);
    // At density 2 the quad must cover exactly two atlas pixels a unit, or the glyph would be
    // scaled when drawn and look blurred.
    EXPECT_NEAR(pixels.x, doubled->quads[0].place.size.x * 2, 0.01F);
}

}  // namespace
}  // namespace plume
