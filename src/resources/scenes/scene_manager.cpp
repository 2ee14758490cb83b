/*
 * Turns the engine's loaded signal into one-shot callbacks and passes scene requests on, either
 * straight to the engine or through mLoader. Waiting callbacks are not tied to a scene name: if
 * two are added before a load ends, the next load runs both, whichever scene it brings.
 */
#include "resources/scenes/scene_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "resources/assets/asset_system.h"

namespace plume::VanGameLib {

void VantorSceneMgr::Init() {
    Scene::Instance().loaded.Add({this, &VantorSceneMgr::OnEngineSceneLoaded});
}

void VantorSceneMgr::UnInit() {
    mLoader.Reset();
    if (Scene* scene = Scene::Existing()) {
        scene->loaded.Remove({this, &VantorSceneMgr::OnEngineSceneLoaded});
    }
}

void VantorSceneMgr::OnEngineSceneLoaded(const std::string& scene) {
    // The engine replaces the scene on every load.
    OnSceneLoaded(scene, LoadSceneMode::Single);
}

void VantorSceneMgr::OnSceneLoaded(const std::string& scene, LoadSceneMode mode) {
    LOG::Info(fmt::format("加载场景成功:{} sceneLoaded={}", scene,
                          sceneLoaded.Empty() ? "null" : "callbacks"));
    if (sceneLoaded.Empty()) return;
    // Working from a copy, with the member already cleared, lets a callback request another scene:
    // what it adds stays for the next load instead of being wiped.
    const Signal<const std::string&, LoadSceneMode> pending = sceneLoaded;
    sceneLoaded.Clear();
    pending(scene, mode);
}

void VantorSceneMgr::AddCallback(SceneLoadedCallback callback) {
    if (callback) sceneLoaded.Add(std::move(callback));
}

void VantorSceneMgr::LoadSceneImme(std::string_view sceneName, SceneLoadedCallback callback) {
    LOG::Info("load scene:" + std::string(sceneName));
    // Added before the engine is asked, because the scene is replaced at once and its loaded
    // signal may otherwise come before the callback is in place.
    AddCallback(std::move(callback));
    if (!Scene::Instance().Load(sceneName)) LOG::Error("场景不存在:" + std::string(sceneName));
}

void VantorSceneMgr::LoadSceneSync(std::string_view sceneName, SceneLoadedCallback callback) {
    LOG::Info("load scene:" + std::string(sceneName));
    AddCallback(std::move(callback));
    mLoader.Load({}, sceneName);
}

void VantorSceneMgr::LoadBundleSceneSync(std::string_view tag, std::string_view sceneName,
                                         SceneLoadedCallback callback) {
    AddCallback(std::move(callback));
    LOG::Assert(AB::ABMgr::Instance() != nullptr);
    mLoader.Load(tag, sceneName);
}

}  // namespace plume::VanGameLib
