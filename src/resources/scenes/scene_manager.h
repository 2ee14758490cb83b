#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "resources/scenes/scene_loader.h"

namespace plume::VanGameLib {

/// How a scene load treats the scene before it: the engine always replaces it.
enum class LoadSceneMode { Single, Additive };

/// Called with the loaded scene's name and the mode of its load.
using SceneLoadedCallback = Delegate<void(const std::string&, LoadSceneMode)>;

/// The framework's scene manager: it logs every scene load of the engine, the first scene's
/// included, hands the next load after a request to that request's callback once, and asks
/// the engine for scenes by name. The shell makes and destroys it.
class VantorSceneMgr final : public CSingleton<VantorSceneMgr>, public Object {
public:
    static constexpr std::string_view kTypeName = "VantorSceneMgr";

    static constexpr std::string_view LaunchScene = "LaunchScene";
    static constexpr std::string_view EmptyScene = "EmptyScene";
    static constexpr std::string_view EmptySceneWithCamera = "EmptySceneWithCamera";
    static constexpr std::string_view SplashScene =
        "assets/Z_Vantor/bundle/Scenes/SplashScene.vantor";
    static constexpr std::string_view LoginScene =
        "assets/Z_Vantor/bundle/Scenes/LoginScene.vantor";
    static constexpr std::string_view LobbyScene =
        "assets/Z_Vantor/bundle/Scenes/LobbyScene.vantor";
    static constexpr std::string_view Battle5v5Scene = "assets/Z_Vantor/bundle/Scenes/5v5.vantor";
    static constexpr std::string_view S03Map02 = "assets/z_s03/scenes/sc_map02.vantor";

    /// Logs the load, then runs the pending callbacks once, having detached them first.
    void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);

    /// Replaces the scene at once; the callback hears of the next load.
    void LoadSceneImme(std::string_view sceneName, SceneLoadedCallback callback = nullptr);
    /// Loads the scene through the loader, over frames.
    void LoadSceneSync(std::string_view sceneName, SceneLoadedCallback callback = nullptr);
    void LoadBundleSceneSync(std::string_view tag, std::string_view sceneName,
                             SceneLoadedCallback callback = nullptr);
    void LoadBundleSceneImme(std::string_view, std::string_view, SceneLoadedCallback = nullptr) {}

    SceneLoader& loader() { return mLoader; }

    /// Never raised.
    Signal<const std::string&, const std::string&> activeSceneChanged;
    /// The callbacks that wait for the next scene load.
    Signal<const std::string&, LoadSceneMode> sceneLoaded;
    /// Never raised.
    Signal<const std::string&> sceneUnloaded;

protected:
    /// Listens to the engine's scene loads.
    void Init() override;
    void UnInit() override;

private:
    void OnEngineSceneLoaded(const std::string& scene);
    void AddCallback(SceneLoadedCallback callback);

    SceneLoader mLoader;
};

}  // namespace plume::VanGameLib
