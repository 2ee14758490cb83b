/*
 * Drives the scene manager and its loader over scene templates held in memory, one frame at a
 * time. The fixture mounts two scenes, then creates the framework component, the bundle system and
 * the manager. A test starts a load, runs the engine for a few frames, and then looks at the nodes
 * now in the scene, the loader's progress and the captured log. One test hands the loader a bundle
 * task whose progress it sets by hand, which holds the load part way for as long as the test
 * needs.
 */
#include "resources/scenes/scene_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/log_capture.h"
#include "framework/shell/game_framework.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/load_task.h"
#include "resources/files_in_memory.h"
#include "support/test_engine.h"

namespace plume::VanGameLib {
namespace {

/// The framework component, on which the loader runs its steps.
class Framework final : public GameFramework {
protected:
    void PrepareGameSystem() override {}
};

/// A bundle file's task that is as far as it is told.
class BundleAt final : public AB::AbTask {
public:
    bool Update() override { return false; }
    // Done follows from the progress alone, so a test finishes the bundle by setting progress to
    // 1.
    bool IsDone(bool) const override { return progress >= 1; }
    float Progress(bool) const override { return progress; }
    void Retain(const AB::Referencer&) override {}
    void Release(const AB::Referencer&, bool) override {}
    void DoneInvoke() override {}
    std::string ToString() const override { return "bundle"; }

    float progress = 0;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // Each scene has one child with a name of its own, so finding Lamp or Tree tells which
        // scene is loaded.
        MountFiles({{"templates/Scenes/Hall.json", R"({ "children": [ { "name": "Lamp" } ] })"},
                    {"templates/Scenes/Yard.json", R"({ "children": [ { "name": "Tree" } ] })"}});
        Node::Create("Framework")->AddComponent<Framework>();
        Node::Create("ABSystem")->AddComponent<AB::ABSystem>();
        VantorSceneMgr::CreateInstance();
    }
    // The body runs before the members are destroyed, so the manager goes while the engine and the
    // log still exist.
    ~SceneManagerTest() override { VantorSceneMgr::DestroyInstance(); }

    static VantorSceneMgr& Manager() { return *VantorSceneMgr::Instance(); }

    TestEngine engine;
    LogCapture log;
};

TEST_F(SceneManagerTest, LogsEachLoadAndHandsOnlyTheNextToTheCallback) {
    ASSERT_TRUE(Scene::Instance().Load("Hall"));
    engine.Frame();
    EXPECT_EQ(log.Count("加载场景成功:Hall sceneLoaded=null"), 1);

    std::vector<std::string> heard;
    Manager().LoadSceneImme("Yard", {kNoOwner, [&](const std::string& scene, LoadSceneMode mode) {
                                         heard.push_back(scene);
                                         EXPECT_EQ(mode, LoadSceneMode::Single);
                                     }});
    EXPECT_EQ(log.Count("load scene:Yard"), 1);
    engine.Frames(2);
    EXPECT_TRUE(Scene::Instance().FindByName("Tree"));
    EXPECT_FALSE(Scene::Instance().FindByName("Lamp"));
    // This load brings no callback; had the earlier one been kept, heard would now hold Hall as
    // well.
    Manager().LoadSceneImme("Hall");
    engine.Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Yard"}) << "a callback hears one load";
}

TEST_F(SceneManagerTest, TheLoaderLoadsTheSceneByItsFileNameAndEndsAtOneHundred) {
    engine.Frame();
    Manager().LoadSceneSync("assets/scenes/Yard.scene");
    EXPECT_EQ(Manager().loader().LevelName(), "Yard");
    engine.Frames(2);
    EXPECT_EQ(Manager().loader().nProgress(), 100);
    EXPECT_TRUE(Scene::Instance().FindByName("Tree"));
}

TEST_F(SceneManagerTest, TheBundleTakesTheFirstHalfOfTheProgress) {
    engine.Frame();
    auto bundle = std::make_shared<BundleAt>();
    bundle->progress = 0.37F;
    Manager().loader().Load({}, "scenes/Yard", bundle);
    engine.Frames(2);
    // Half of 37 percent is 18.5, and the fraction is dropped.
    EXPECT_EQ(Manager().loader().nProgress(), 18);
    Manager().loader().Load({}, "scenes/Yard", bundle);
    EXPECT_EQ(log.Count("场景已经在加载中:scenes/Yard"), 1) << "it is loading already";
    EXPECT_FALSE(Scene::Instance().FindByName("Tree"));
    bundle->progress = 1;
    engine.Frames(4);
    EXPECT_EQ(log.Count("加载场景assetbundle完成:Yard"), 1);
    EXPECT_EQ(Manager().loader().nProgress(), 100);
    EXPECT_TRUE(Scene::Instance().FindByName("Tree"));

    // The scene fills the second half: 50 + 0.9 * 50 = 95. A finished bundle gives 50, where that
    // half begins.
    EXPECT_EQ(SceneLoader::SceneProgress(0.9F), 95);
    EXPECT_EQ(SceneLoader::BundleProgress(1), 50);
}

}  // namespace
}  // namespace plume::VanGameLib
