#include "gameplay/board/model_preload.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/render/mesh.h"
#include "support/test_engine.h"

namespace plume {
namespace {

TEST(ItemModelPreload, LoadsEveryModelOfEveryThemeOnceAndThenStops) {
    TestEngine engine;
    ItemModelPreload preload;
    int calls = 0;
    while (preload.LoadNext(1)) ++calls;
    // The last call loads the last model and answers that none is left.
    EXPECT_EQ(calls + 1, 249 + 50 + 50);
    EXPECT_FALSE(preload.LoadNext(5));

    // What a level asks for then is what was loaded, not a second reading.
    const auto first = Resources::TryLoad<Template>("ItemPrefab/eggs/Item_50");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::TryLoad<Template>("ItemPrefab/eggs/Item_50"), first);
    EXPECT_TRUE(Resources::TryLoad<Mesh>("models/christmas/Item_1"));
}

}  // namespace
}  // namespace plume
