/*
 * Runs a scene load as two chained routines on the framework component, both working on one
 * SceneLoader through a raw pointer. Load clears the old state, stores the name and the bundle
 * task and starts BundlePhase, which polls the task once a frame and then starts ScenePhase.
 * Callers follow along by reading nCurProgress, which reaches 50 after the first phase and 100
 * after the second.
 */
#include "resources/scenes/scene_loader.h"

#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "framework/shell/game_framework.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/load_task.h"

namespace plume::VanGameLib {

namespace {

/// Where the bundle phase ends and the scene phase begins, in percent.
constexpr int kBundleShare = 50;
constexpr int kDone = 100;

int Percent(float fraction) {
    return static_cast<int>(std::trunc(fraction * 100));
}

/// Asks the engine for the scene, which it puts in place of the current one at once.
SceneLoadOperation StartSceneLoad(const std::string& levelName) {
    if (!Scene::Instance().Load(levelName)) {
        LOG::Error("场景不存在:" + levelName);
    }
    // Reported as done from the start, so the wait loop in ScenePhase makes no pass and progress
    // goes straight from 50 to 100.
    return {1, true};
}

}  // namespace

SceneLoader::~SceneLoader() {
    // The routines hold a raw pointer to this loader, so none may be resumed once its fields are
    // gone.
    mStepper.Stop();
}

// Halves by integer division: 0.75 becomes 75 and then 37, and the same fraction in SceneProgress
// gives 37 + 50 = 87.
int SceneLoader::BundleProgress(float fraction) {
    return Percent(fraction) / 2;
}

int SceneLoader::SceneProgress(float fraction) {
    return Percent(fraction) / 2 + kBundleShare;
}

void SceneLoader::Load(std::string_view, std::string_view strScenePath,
                       std::shared_ptr<AB::AbTask> abLoadData) {
    if (mStepper.IsRunning() && strScenePath == m_curScenePath) {
        LOG::Warn("场景已经在加载中:" + std::string(strScenePath));
        return;
    }
    // Must come before the assignments below, since it clears the same fields and stops the former
    // routine.
    Reset();
    // For "assets/z_s03/scenes/sc_map02.vantor" the stem is "sc_map02".
    levelName = std::filesystem::path(strScenePath).stem().string();
    m_curScenePath = strScenePath;
    mAbLoadData = std::move(abLoadData);
    // Without a task nothing else would set the flag, and BundlePhase would go on waiting for it.
    if (!mAbLoadData) {
        LOG::Info("加载场景assetbundle完成:" + levelName);
        mIsLoadAbFinish = true;
    }
    GameFramework* framework = GameFramework::Instance();
    if (framework) mStepper = framework->StartRoutine(BundlePhase(this));
}

void SceneLoader::Reset() {
    LOG::Info("Scene Mgr Loader Reset");
    nCurProgress = 0;
    mIsLoadAbFinish = false;
    levelName.clear();
    m_curScenePath.clear();
    mAbLoadData.reset();
    mStepper.Stop();
    mStepper = {};
    mAsync.reset();
}

Routine SceneLoader::BundlePhase(SceneLoader* loader) {
    LOG::Info("load scene res is start!!!");
    if (const std::shared_ptr<AB::AbTask> bundle = loader->mAbLoadData) {
        while (!bundle->IsDone(true)) {
            loader->nCurProgress = BundleProgress(bundle->Progress(true));
            co_await Wait::NextFrame();
        }
        LOG::Info("加载场景assetbundle完成:" + loader->levelName);
        loader->mIsLoadAbFinish = true;
    }
    loader->nCurProgress = kBundleShare;
    while (!loader->mIsLoadAbFinish) {
        LOG::Info("mIsLoadAbFinish is false");
        co_await Wait::NextFrame();
    }
    LOG::Info(fmt::format("场景bundle加载完成:{}", loader->nCurProgress));
    GameFramework* framework = GameFramework::Instance();
    if (!framework) co_return;
    loader->mStepper = framework->StartRoutine(ScenePhase(loader));
    co_await loader->mStepper;
}

Routine SceneLoader::ScenePhase(SceneLoader* loader) {
    const AB::ABMgr* assets = AB::ABMgr::Instance();
    if (assets && assets->isUseAssetBundle) loader->mAsync = StartSceneLoad(loader->levelName);
    if (!loader->mAsync) {
        LOG::Error(fmt::format("mAsync is null:True,levelName:{}", loader->levelName));
    }
    while (loader->mAsync && !loader->mAsync->isDone) {
        loader->nCurProgress = SceneProgress(loader->mAsync->progress);
        co_await Wait::NextFrame();
    }
    loader->nCurProgress = kDone;
}

}  // namespace plume::VanGameLib
