/*
 * Checks that the font library finds a family by its exact name and that a language gets a list of
 * families led by the right one. The first test opens real fonts and looks at what they cover and
 * measure. The second works mostly on the names that the static FamiliesFor returns, and then
 * compares their count with the chain ChainFor builds.
 */
#include "engine/text/font_library.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace plume {
namespace {

TEST(FontLibrary, FindsFamiliesByTheirOwnNameAndFaceAndNoOther) {
    FontLibrary fonts;
    EXPECT_EQ(fonts.Find("No Such Family"), nullptr);
    // A failed lookup must leave nothing behind that a second request could find.
    EXPECT_EQ(fonts.Find("No Such Family"), nullptr) << "asked twice";

    // The four faces share one file, so only the face index tells them apart.
    std::set<int> faces;
    for (const std::string family :
         {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"}) {
        const Font* font = fonts.Find(family);
        ASSERT_NE(font, nullptr) << family;
        EXPECT_EQ(font->Family(), family);
        // The same pointer has to come back, so callers may compare fonts by address.
        EXPECT_EQ(fonts.Find(family), font) << "opened once";
        faces.insert(font->FaceIndex());
    }
    EXPECT_EQ(faces.size(), 4U);

    const Font* rounded = fonts.Find("Quicksand");
    ASSERT_NE(rounded, nullptr);
    EXPECT_TRUE(rounded->Covers(U'\u1EC7'));
    EXPECT_FALSE(rounded->Covers(U'\u0416')) << "it has no Cyrillic";
    EXPECT_GT(rounded->Metrics().ascent, 0.5F);
    EXPECT_GT(rounded->Metrics().descent, 0.1F);
}

TEST(FontLibrary, ChainsLeadWithTheLanguagesOwnScript) {
    struct Case {
        std::string language;
        std::string first;
    };
    // The upper case of "RU" and the region in "ar-EG" must not matter. For "zh-Hant" the Latin
    // family still leads.
    for (const Case& c : std::vector<Case>{{"en", "Quicksand"},
                                           {"", "Quicksand"},
                                           {"RU", "Noto Sans"},
                                           {"th", "Noto Sans Thai"},
                                           {"hi", "Noto Sans Devanagari"},
                                           {"ar-EG", "Noto Sans Arabic"},
                                           {"zh-Hant", "Quicksand"}}) {
        const std::vector<std::string_view> families = FontLibrary::FamiliesFor(c.language);
        ASSERT_FALSE(families.empty());
        EXPECT_EQ(families.front(), c.first) << c.language;
        EXPECT_EQ(std::set<std::string_view>(families.begin(), families.end()).size(),
                  families.size())
            << c.language << " names a family twice";
    }
    FontLibrary fonts;
    // A family missing from the chain would make it shorter than the list of names.
    EXPECT_EQ(fonts.ChainFor("ko").size(), FontLibrary::FamiliesFor("ko").size());
}

}  // namespace
}  // namespace plume
