#include <gtest/gtest.h>

#include "engine/engine.h"
#include "bake/models/contact_sheet.h"
#include "bake/models/models_stage.h"

namespace plume::bake {
namespace {

/// Below this mean difference of views, in CIELAB units, two kinds are too easily confused.
constexpr float kLeastDifference = 9;

TEST(LikenessTest, NoTwoKindsOfAThemeLookAlikeInNormalOrDeuteranopicVision) {
    const std::filesystem::path data = FindDataFolder();
    const Likeness likeness = MeasureLikeness(BakedKinds(data), {data, data});
    ASSERT_FALSE(likeness.normal.empty());
    for (const auto* list : {&likeness.normal, &likeness.deuteranope}) {
        const LikeKinds& closest = list->front();
        EXPECT_GE(closest.difference, kLeastDifference)
            << closest.theme << " " << closest.first << " and " << closest.second;
    }
}

TEST(LikenessTest, TheSimulationKeepsGreysAndMergesRedWithGreen) {
    Image image{{2, 1}, {128, 128, 128, 255, 200, 40, 40, 255}};
    const Image seen = SimulateDeuteranopia(image);
    EXPECT_NEAR(seen.pixels[0], 128, 2);
    EXPECT_NEAR(seen.pixels[2], 128, 2);
    // A strong red loses its redness: red and green channels come close.
    EXPECT_LT(std::abs(seen.pixels[4] - seen.pixels[5]), 40);
}

}  // namespace
}  // namespace plume::bake
