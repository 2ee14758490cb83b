#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "resources/assets/asset_task.h"
#include "resources/assets/resource_kind.h"

namespace plume {
class Shader;
}

namespace plume::AB {

class AbUISystem;

/// The base of the component that runs the asset cache: it pumps the running asynchronous loads
/// every frame, keeps the tasks that tags hold, and owns the pools of tasks. The first scene
/// carries its one concrete kind, `ABSystem`; loads need it.
class ABMgr : public Component {
public:
    /// The living manager, or null.
    static ABMgr* Instance() { return s_instance.Get(); }

    /// Retains the task under the tag, once; an empty tag does nothing.
    void AddAssetTag(std::string_view tag, const std::shared_ptr<CAsset>& asset);
    /// Releases the task from the tag, if the tag held it.
    void RemoveAssetTag(std::string_view tag, const std::shared_ptr<CAsset>& asset);
    /// Releases every task of the tag and forgets the tag.
    void ClearAssetTag(std::string_view tag);
    int TaggedCount(std::string_view tag) const;

    /// Logs the error "asset name路径分隔符必须为[/]" for a name with a backslash.
    void EditorAssertLoadAb(std::string_view assetName) const;
    /// The engine's shader of that name, or null.
    static std::shared_ptr<const Shader> FindShader(std::string_view name);

    virtual std::shared_ptr<CAsset> LoadImme(std::string_view refTag, enResType resType,
                                             std::string_view strAssetName,
                                             bool isAbRes = false) = 0;
    virtual std::shared_ptr<CAsset> LoadAsync(std::string_view refTag, enResType resType,
                                              std::string_view strAssetName,
                                              AssetCallback finishFunc = nullptr,
                                              bool isAbRes = false) = 0;
    /// A bundle asset from the project's own folders; there is no such source, so none.
    virtual std::shared_ptr<Resource> LoadAssetInEditor(std::string_view assetName,
                                                        enResType type) = 0;
    /// Releases what nothing holds any more.
    virtual void GC() = 0;

    /// Whether bundle names are read from bundle files: true unless the app runs in editor mode.
    bool isUseAssetBundle = false;
    /// A switch of the template's; nothing reads it.
    bool isDebug = false;
    /// The asynchronous tasks that the pump advances, in order.
    std::vector<std::shared_ptr<AbTask>> abAsyncLoadList;

    /// Whether the pump still holds the task.
    bool IsPumping(const AbTask& task) const;

    void Describe(Fields& fields) override;

    /// Prepares the manager; the launch state runs it again.
    virtual void Init() = 0;

protected:
    /// Retains the task pools, registers the manager and keeps its node across scenes.
    void Created() override;
    /// The pump; `ABSystem` skips every sixth frame.
    void Tick() override;

    /// Advances the asynchronous tasks in order and runs the callbacks of those that are done,
    /// within a budget of `kPumpBudgetMs` a frame, callbacks not counted.
    void Pump();

private:
    static constexpr double kPumpBudgetMs = 1000;

    static inline Ref<ABMgr> s_instance;
    std::map<std::string, std::set<std::shared_ptr<CAsset>>, std::less<>> assetTagMap;
};

/// The asset cache's component, which the first scene carries. Its loads go to the UI context
/// `ui().bundle`, and at its fixed steps it sweeps that context, at most every 5 seconds.
class ABSystem final : public ABMgr {
public:
    static constexpr std::string_view kTypeName = "ABSystem";
    /// How long a released task stays cached at least, in seconds of real time.
    static constexpr double kSweepIntervalSeconds = 5;

    static ABSystem* Instance() { return s_system.Get(); }
    /// The UI resource context, made on first use.
    static AbUISystem& ui();

    std::shared_ptr<CAsset> LoadImme(std::string_view refTag, enResType resType,
                                     std::string_view strAssetName, bool isAbRes = false) override;
    std::shared_ptr<CAsset> LoadAsync(std::string_view refTag, enResType resType,
                                      std::string_view strAssetName,
                                      AssetCallback finishFunc = nullptr,
                                      bool isAbRes = false) override;
    std::shared_ptr<Resource> LoadAssetInEditor(std::string_view, enResType) override {
        return nullptr;
    }
    /// Sweeps at once and frees the resources that nobody holds.
    void GC() override;

    void Init() override {}

    /// Real seconds at the last sweep.
    double lastProcessTime = 0;

protected:
    void Created() override;
    void Tick() override;
    void FixedTick() override;

private:
    static inline Ref<ABSystem> s_system;
};

}  // namespace plume::AB
