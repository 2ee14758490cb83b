/*
 * Checks how the asset system loads, shares and disposes of assets that come from files mounted in
 * memory. A load gives a task cached under its kind and lower-cased path; asynchronous tasks wait
 * in a list that a pump works through frame by frame. Holders retain and release a task, a release
 * to zero queues its key, and a periodic sweep returns queued tasks to their pool unless they are
 * held again or still in the pump. Several tests count frames exactly, because the pump rests on
 * certain frames.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "framework/log_capture.h"
#include "framework/pools/pool_item_handle.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/resource_context.h"
#include "resources/assets/ui_resources.h"
#include "resources/files_in_memory.h"
#include "support/test_engine.h"

namespace plume::AB {
namespace {

using namespace std::chrono_literals;

class AssetCacheTest : public ::testing::Test {
protected:
    AssetCacheTest() {
        MountFiles({{"templates/UIForm/Canvas_Main.json", R"({ "children": [{ "name": "Bg" }] })"},
                    {"templates/UIForm/Canvas_Shop.json", "{}"}});
        // Nine effects are one more than the pump keeps in flight, so the last has to wait.
        for (int i = 0; i < 9; ++i) {
            MountFiles({{"templates/Effects/Fx" + std::to_string(i) + ".json", "{}"}});
        }
        system = Node::Create("ABSystem")->AddComponent<ABSystem>();
    }

    // Reached through the static accessor, the same context that the loads in these tests use.
    static AbResBundle& Context() { return ABSystem::ui().bundle; }

    /// Runs frames until the next sweep has happened.
    void RunPastSweep() { engine.Frame(std::chrono::nanoseconds(6s)); }

    TestEngine engine;
    LogCapture log;
    Ref<ABSystem> system;
};

TEST_F(AssetCacheTest, APathLoadsOnceAsEachKindUnderItsLowerCasedKey) {
    const auto main = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Main");
    ASSERT_TRUE(main);
    // The key is the name of the kind, an underscore and the lower-cased path, which is why the
    // differently cased load below finds the same task.
    EXPECT_EQ(main->key, "ePrefab_uiform/canvas_main");
    EXPECT_EQ(main->assetName, "uiform/canvas_main");
    EXPECT_EQ(main->ToString(), "[AB.CAsset]ePrefab_uiform/canvas_main,IsLoadImme = True");
    EXPECT_TRUE(main->IsDone());
    EXPECT_EQ(main->Progress(), 1);
    ASSERT_TRUE(main->resPrefab());

    EXPECT_EQ(system->LoadImme(AbTag::Null, enResType::ePrefab, "uiform/CANVAS_MAIN"), main);
    const auto asObject = system->LoadImme(AbTag::Null, enResType::eObject, "UIForm/Canvas_Main");
    EXPECT_NE(asObject, main) << "the kind is part of the key";
    EXPECT_TRUE(asObject->resPrefab()) << "any object is whatever lies at the path";

    const Ref<Node> copy = main->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Find("Bg"));
    EXPECT_TRUE(copy->IsActive());
}

TEST_F(AssetCacheTest, EachKindAsksTheStoreForItsOwnKindOfObject) {
    // Four by two pixels at four bytes each, 32 bytes in all.
    const Image picture{{4, 2}, std::vector<std::uint8_t>(4 * 2 * 4, 255)};
    MountFiles({{"Data/level.txt", "[1, 2]"}, {"ui/Pic.png", EncodePng(picture)}});
    auto load = [&](enResType kind, std::string_view path) {
        return system->LoadImme(AbTag::Null, kind, path);
    };
    // Paths are given without extension and in any case: "ui/pic" finds "ui/Pic.png".
    EXPECT_EQ(load(enResType::eText, "Data/level")->resTextAsset()->Text(), "[1, 2]");
    EXPECT_TRUE(load(enResType::eObject, "Data/level")->resTextAsset());
    // The file exists, but a text is not a template, so the task ends without an object.
    EXPECT_FALSE(load(enResType::ePrefab, "Data/level")->resObject());
    EXPECT_EQ(load(enResType::eTexture2D, "ui/pic")->resTexture2D()->Size(), IVec2(4, 2));
    const auto sprite = load(enResType::eSprite, "ui/pic")->resSprite();
    ASSERT_TRUE(sprite) << "a whole picture serves as a sprite";
    EXPECT_EQ(sprite->NativeSize(), Vec2(4, 2));
    // The task keeps the one object made for its kind; the texture behind the sprite is not
    // offered as its result.
    EXPECT_FALSE(load(enResType::eSprite, "ui/pic")->resTexture2D());
}

TEST_F(AssetCacheTest, AMissingTemplateGivesADoneTaskWithoutAnObject) {
    const auto missing = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Gone");
    // A missing plain path still gives a task, so callers must look at the object and not only at
    // the task. A bundle name that resolves nowhere gives no task at all.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->resObject());
    EXPECT_FALSE(missing->Instantiate());
    EXPECT_EQ(log.Count("加载资源失败:\n[uiform/canvas_gone] type:ePrefab isAB:False "
                        "isAsync:False\nbundle:"),
              1);
}

TEST_F(AssetCacheTest, ABundleNameResolvesNowhereWithoutABundleConfiguration) {
    const std::string name = "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab";
    EXPECT_FALSE(system->LoadImme(AbTag::Null, enResType::ePrefab, name));
    EXPECT_EQ(log.Count("AB:assets/gamecore/bundle/debug/ui/canvas_test.prefab"), 1);

    int calls = 0;
    // A marker that is never followed as a pointer. Starting from null, the check below could not
    // tell a null handed over from a value never set.
    CAsset* given = reinterpret_cast<CAsset*>(1);
    EXPECT_FALSE(
        system->LoadAsync(AbTag::Null, enResType::ePrefab, name, {kNoOwner, [&](CAsset* task) {
                                                                      ++calls;
                                                                      given = task;
                                                                  }}));
    // No frame has run, so the callback came from inside LoadAsync.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, nullptr);
    EXPECT_EQ(Context().CachedCount(), 0);
}

TEST_F(AssetCacheTest, AnAsynchronousLoadFinishesInTheProgressOfThePump) {
    // Places the load at a known frame, since the pump rests on every sixth one and frames 2 to 5
    // must all be working frames.
    engine.Frame();  // frame 1
    std::vector<std::string> done;
    const auto async = system->LoadAsync(
        AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Shop",
        {kNoOwner, [&](CAsset* task) { done.push_back(task ? task->key : "none"); }});
    ASSERT_TRUE(async);
    EXPECT_FALSE(async->IsDone());
    EXPECT_EQ(async->ToString(), "[AB.CAsset]ePrefab_uiform/canvas_shop,IsLoadImme = False");
    // An immediate load of a path already under way does not finish it; it gives the same
    // unfinished task and logs the conflict.
    EXPECT_EQ(system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Shop"), async);
    EXPECT_EQ(log.Count("同步和异步冲突:[AB.CAsset]ePrefab_uiform/canvas_shop"), 1);

    engine.Frames(4);  // frames 2 to 5: the request starts, then completes
    ASSERT_EQ(done, std::vector<std::string>{"ePrefab_uiform/canvas_shop"});
    EXPECT_TRUE(async->resPrefab());
    EXPECT_TRUE(system->abAsyncLoadList.empty());

    int atOnce = 0;
    system->LoadAsync(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Shop",
                      {kNoOwner, [&] { ++atOnce; }});
    EXPECT_EQ(atOnce, 1) << "a done task calls back inside the load";
}

TEST_F(AssetCacheTest, ThePumpRestsEverySixthFrameAndKeepsEightRequestsInFlight) {
    // Four frames first, so that the requests start in frame 5 and the resting frame comes right
    // after.
    engine.Frames(4);  // frame 4
    std::vector<std::shared_ptr<CAsset>> tasks;
    int finished = 0;
    for (int i = 0; i < 9; ++i) {
        tasks.push_back(system->LoadAsync(AbTag::Null, enResType::ePrefab,
                                          "Effects/Fx" + std::to_string(i),
                                          {kNoOwner, [&] { ++finished; }}));
    }
    engine.Frame();  // frame 5: eight requests start
    EXPECT_EQ(AbTask::cur_asset_async_num, 8);
    engine.Frame();  // frame 6: the pump rests
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(AbTask::cur_asset_async_num, 8);
    engine.Frame();  // frame 7: the eight complete, and the ninth starts
    EXPECT_EQ(finished, 8);
    EXPECT_FALSE(tasks[8]->IsDone());
    // Eight slots came free and one waiting task took one of them, all within the same frame.
    EXPECT_EQ(AbTask::cur_asset_async_num, 1);
    engine.Frame();
    EXPECT_EQ(finished, 9);
    // The counter is static and shared by the tasks, so a slot that was not given back would leave
    // fewer for later loads.
    EXPECT_EQ(AbTask::cur_asset_async_num, 0);
}

TEST_F(AssetCacheTest, AReleasedTemplateIsSwept) {
    const auto task = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Main");
    // The handle tells whether the pool has taken the task back, which the shared pointer held by
    // this test cannot show.
    const PoolItemHandle<CAsset> handle(task);
    int form = 0;
    // The address serves only as the holder's identity, so a second Retain with it adds nothing
    // and one Release is enough.
    task->Retain(ReferencerOf(&form));
    task->Retain(ReferencerOf(&form));
    EXPECT_EQ(task->retainCount(), 1) << "one holder counts once";
    task->Release(ReferencerOf(&form));
    // Reaching zero only queues the key; the task itself stays usable until a sweep.
    EXPECT_EQ(Context().removeAssetKeys, std::vector<std::string>{task->key});

    engine.Frame(1s);
    EXPECT_TRUE(handle) << "a released task waits for a sweep, which comes every 5 seconds";
    RunPastSweep();
    EXPECT_FALSE(handle) << "the sweep returned the task to its pool";
    EXPECT_FALSE(Context().Cached("ePrefab_uiform/canvas_main"));
    EXPECT_TRUE(Context().removeAssetKeys.empty());
    EXPECT_EQ(log.Count("释放资源:1"), 1);

    const auto again = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Main");
    EXPECT_TRUE(again->resPrefab()) << "a swept path loads anew";
}

TEST_F(AssetCacheTest, ATaskHeldAgainBeforeTheSweepStaysAndOneReleasedTwiceGoesOnce) {
    const auto kept = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Main");
    const auto twice = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Shop");
    const PoolItemHandle<CAsset> keptHandle(kept);
    const PoolItemHandle<CAsset> twiceHandle(twice);
    int form = 0;
    kept->Retain(ReferencerOf(&form));
    kept->Release(ReferencerOf(&form));
    // A different holder than before: what counts at the sweep is whether somebody holds the task,
    // not who.
    kept->Retain(ReferencerOf("Other"));
    for (int i = 0; i < 2; ++i) {
        twice->Retain(ReferencerOf(&form));
        twice->Release(ReferencerOf(&form));
    }
    // Each drop to zero adds a key without looking for duplicates: one for the first task and two
    // for the second.
    EXPECT_EQ(Context().removeAssetKeys.size(), 3U);

    RunPastSweep();
    EXPECT_TRUE(keptHandle) << "held again, it keeps its using sequence";
    EXPECT_EQ(Context().Cached(kept->key), kept);
    EXPECT_FALSE(twiceHandle);
    EXPECT_EQ(log.Count("重复释放asset:"), 0) << "the second key finds nothing to dispose";
}

TEST_F(AssetCacheTest, TheSweepLeavesATaskThatThePumpStillHolds) {
    const auto task = system->LoadImme(AbTag::Null, enResType::ePrefab, "UIForm/Canvas_Main");
    const PoolItemHandle<CAsset> handle(task);
    int heard = 0;
    task->Retain(ReferencerOf(&heard));
    task->Release(ReferencerOf(&heard));
    // As a bundle file's task does, it stays in the pump for a frame once it is done.
    system->abAsyncLoadList.push_back(task);

    // Called directly and not through a frame, because a frame would also run the pump, which
    // would let the done task go.
    Context().Sweep();
    EXPECT_TRUE(handle);
    // The key stays queued, so the next sweep tries again without another release.
    EXPECT_EQ(Context().removeAssetKeys, std::vector<std::string>{task->key});
    engine.Frame();
    EXPECT_TRUE(system->abAsyncLoadList.empty());
    Context().Sweep();
    EXPECT_FALSE(handle) << "once the pump has let it go, the next sweep takes it";
}

TEST_F(AssetCacheTest, ATagHoldsItsTasksUntilItIsCleared) {
    const auto task = system->LoadImme(AbTag::Global, enResType::ePrefab, "UIForm/Canvas_Main");
    // The tag counts as one holder, so loading the same path under it again changes neither the
    // retain count nor the number of tagged tasks.
    system->LoadImme(AbTag::Global, enResType::ePrefab, "UIForm/Canvas_Main");
    EXPECT_EQ(task->retainCount(), 1);
    EXPECT_EQ(system->TaggedCount(AbTag::Global), 1);
    const PoolItemHandle<CAsset> handle(task);
    // A sweep passes with nobody but the tag holding the task.
    RunPastSweep();
    EXPECT_TRUE(handle);

    // Clearing releases each tagged task on the tag's behalf, which queues it for the next sweep
    // like any other release.
    system->ClearAssetTag(AbTag::Global);
    EXPECT_EQ(task->retainCount(), 0);
    RunPastSweep();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace plume::AB
