#include "engine/text/arabic_shaper.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/strings.h"

namespace plume {
namespace {

TEST(ArabicShaper, JoinsLettersInLogicalOrder) {
    struct Case {
        std::u16string text;
        std::u16string shaped;
    };
    const std::vector<Case> cases = {
        // Seen joins lam, lam with alef becomes one ligature, and meem after alef stands alone.
        {u"\u0633\u0644\u0627\u0645", u"\uFEB3\uFEFC\uFEE1"},
        // A letter alone takes its isolated form.
        {u"\u0628", u"\uFE8F"},
        // Digits and Latin stay as they were, and so does their place.
        {u"\u0628\u0628 12 ok", u"\uFE91\uFE90 12 ok"},
        // The harakat stay the marks they were, on the letter that joins as it did without them.
        {u"\u0628\u064E\u0628", u"\uFE91\u064E\uFE90"},
    };
    for (const Case& c : cases) {
        const std::string shaped = ShapeArabicForDisplay(ToUtf8(c.text));
        EXPECT_EQ(ToUtf16(shaped), c.shaped) << ToUtf8(c.text);
        EXPECT_EQ(ShapeArabicForDisplay(shaped), shaped) << "shaped twice";
    }
}

TEST(ArabicShaper, LeavesTextWithoutArabicAlone) {
    for (const std::string text : {"", "Plume", "\u041C\u0438\u0440",
                                   "a\xFF"
                                   "b"}) {
        EXPECT_EQ(ShapeArabicForDisplay(text), text);
    }
}

}  // namespace
}  // namespace plume
