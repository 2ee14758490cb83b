/*
 * Tests the recipe parser from both sides: one good text is read and its fields compared, and a
 * table of bad texts must each give the right message with file and line. ErrorOf passes a fixed
 * file name, which is why the expected messages share the same beginning.
 */
#include "bake/models/recipe.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume::bake {
namespace {

// Covers details that are easy to break: a comment ahead of the item, a name with a space, a
// recoloured kind, and two patterns on one part.
constexpr std::string_view kGood = R"(# a test
item red ball
kind default 7 skin=#3355FF
colour skin #E02020 gloss 0.6
colour dot #FFFFFF
part body sphere radius 0.5
  colour skin
  spots dot count 5 size 0.1
  band dot from -0.1 to 0.1
part ear torus radius 0.2 thickness 0.05
  at 0.3,0.4,0
  mirror x
  colour dot
)";

std::string ErrorOf(std::string_view text) {
    try {
        ReadRecipe(text, "toys/ball.item");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(RecipeTest, ReadsItemKindsColoursAndParts) {
    const Recipe recipe = ReadRecipe(kGood, "toys/ball.item");
    EXPECT_EQ(recipe.name, "red ball");
    ASSERT_EQ(recipe.kinds.size(), 1U);
    EXPECT_EQ(recipe.kinds[0].number, 7);
    ASSERT_EQ(recipe.kinds[0].recolors.size(), 1U);
    // The parser adds full alpha to the six digits, so #3355FF is read as 0x3355FFFF.
    EXPECT_EQ(recipe.kinds[0].recolors[0].second, 0x3355FFFFU);
    ASSERT_EQ(recipe.colors.size(), 2U);
    EXPECT_EQ(recipe.colors[0].rgba, 0xE02020FFU);
    EXPECT_FLOAT_EQ(recipe.colors[0].gloss, 0.6F);
    ASSERT_EQ(recipe.parts.size(), 2U);
    EXPECT_EQ(recipe.parts[0].patterns.size(), 2U);
    EXPECT_EQ(recipe.parts[1].shape, ShapeKind::Torus);
    // The axis is kept as an index, with 0 for x.
    EXPECT_EQ(recipe.parts[1].mirror, 0);
    EXPECT_EQ(recipe.parts[1].at, Vec3(0.3F, 0.4F, 0));
}

TEST(RecipeTest, ErrorsNameTheFileAndTheLine) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", "toys/ball.item:1: the recipe is empty"},
        {"kind default 1", "toys/ball.item:1: a recipe begins with \"item\""},
        {"item a\nkind default 0", "toys/ball.item:2: the kind's number must be a whole number"},
        {"item a\nkind default 1\ncolour x red", "toys/ball.item:3: the colour must be #RRGGBB"},
        {"item a\nkind default 1\ncolour x #123456\npart p blob",
         "toys/ball.item:4: \"blob\" is no shape"},
        {"item a\nkind default 1\ncolour x #123456\npart p sphere radius -1",
         "toys/ball.item:4: the radius must be above 0"},
        {"item a\nkind default 1\ncolour x #123456\npart p sphere\n  colour y",
         "toys/ball.item:4: there is no colour \"y\""},
        {"item a\nkind default 1\ncolour x #123456\npart p lathe points 0,0",
         "toys/ball.item:4: a lathe needs at least 2 points"},
        {"item a\nkind default 1\ncolour x #123456\npart p sphere\n  at 1,2",
         "toys/ball.item:5: the place needs 3 numbers"},
        {"item a\nkind default 1\ncolour x #123456\npart p sphere\n  colour x\n  wobble 3",
         "toys/ball.item:6: \"wobble\" is not understood"},
        {"item a\nkind d 1\nkind d 2\nkind d 3\nkind d 4\ncolour x #123456\npart p sphere\n colour "
         "x",
         "toys/ball.item:5: an item comes in three colourings at most"},
        {"item a\nkind default 1\ncolour x #123456\npart p sphere\n  colour x\n  band x from 1 to "
         "0",
         "toys/ball.item:6: a band goes from one place to a higher one"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the error begins with the expected text. The message may go on after it.
        EXPECT_EQ(error.rfind(c.expected, 0), 0U) << c.text << "\n gave: " << error;
    }
}

}  // namespace
}  // namespace plume::bake
