#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace plume::AB {
class AbTask;
}

namespace plume::VanGameLib {

/// A scene load in progress, as the engine reports it.
struct SceneLoadOperation {
    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
};

/// Loads a scene by name in steps, one a frame on the framework component: first the scene's
/// bundle file, if it has one, then the scene, with a progress in percent (0 to 50 for the
/// bundle, 50 to 100 for the scene).
class SceneLoader {
public:
    SceneLoader() = default;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;
    ~SceneLoader();

    /// Starts loading the scene at the path, after the bundle file's task if one is given; the
    /// scene's name is the path's file name without extension. A request for the path that is
    /// loading now is refused. `tag` is not used.
    void Load(std::string_view tag, std::string_view strScenePath,
              std::shared_ptr<AB::AbTask> abLoadData = nullptr);
    /// Stops a running load and forgets it.
    void Reset();
    void OnLoadFinish() {}

    /// From 0 to 100.
    int nProgress() const { return nCurProgress; }
    const std::shared_ptr<AB::AbTask>& sceneLoadData() const { return mAbLoadData; }
    const std::string& LevelName() const { return levelName; }

    /// The progress in the bundle phase, and in the scene phase, for a fraction from 0 to 1.
    static int BundleProgress(float fraction);
    static int SceneProgress(float fraction);

private:
    static Routine BundlePhase(SceneLoader* loader);
    static Routine ScenePhase(SceneLoader* loader);
    void StartLoading();

    bool mIsLoadAbFinish = false;
    std::optional<SceneLoadOperation> mAsync;
    int nCurProgress = 0;
    std::string levelName;
    RoutineHandle mStepper;
    std::string m_curScenePath;
    std::shared_ptr<AB::AbTask> mAbLoadData;
};

}  // namespace plume::VanGameLib
