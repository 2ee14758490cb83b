#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "resources/assets/load_task.h"
#include "resources/assets/resource_kind.h"

namespace plume {
class Material;
class Texture;
struct Sprite;
}  // namespace plume

namespace plume::AB {

class AssetLoader;
class CAsset;
class CBundle;

/// Receives the finished task, or null when the name cannot be loaded.
using AssetCallback = Delegate<void(CAsset*)>;

/// One asset load: the object, once it has come, those that hold it, and the callbacks that wait
/// for it. A holder loads, retains the task as itself, uses the object and releases it when done:
///
///     m_asset = PoolItemHandle(ABSystem::Instance()->LoadImme(AbTag::Null, enResType::ePrefab,
///                                                             path));
///     m_asset.handle()->Retain(ReferencerOf(this));
///     Ref<Node> copy = m_asset.handle()->Instantiate();
///
/// Tasks come from their context's cache, keyed by kind and lower-cased path.
class CAsset final : public AbTask {
public:
    CAsset();
    ~CAsset() override;

    /// Always false.
    static bool debug() { return false; }

    bool Update() override;
    /// Whether the load has finished, failed, or holds its object.
    bool IsDone(bool bRecursively = true) const override;
    float Progress(bool bRecursively = true) const override;
    void Retain(const Referencer& referencer) override;
    void Release(const Referencer& referencer, bool bRecursively = true) override;
    void DoneInvoke() override;
    /// "[AB.CAsset]" + key + ",IsLoadImme = True" or "False".
    std::string ToString() const override;

    /// Runs the callback now if the task is done, else once when it is.
    void AddCall(AssetCallback callback);
    /// Takes the task out of its context's cache; a second call does nothing.
    void Dispose();

    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }
    std::vector<Referencer> GetReferenceSet() const {
        return {mReferenceSet.begin(), mReferenceSet.end()};
    }

    /// A new copy of the template in the scene; empty without a template.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    Ref<Node> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const;

    // The object as each kind; null when it is of another.
    const std::shared_ptr<Resource>& resObject() const { return m_resObject; }
    std::shared_ptr<const Template> resPrefab() const;
    std::shared_ptr<const TextResource> resTextAsset() const;
    std::shared_ptr<const Texture> resTexture2D() const;
    std::shared_ptr<const Sprite> resSprite() const;
    std::shared_ptr<const Material> resMaterial() const;

    /// The component of kind T on the template's root; empty without a template.
    template <class T>
    Ref<T> Get() const {
        const std::shared_ptr<const Template> prefab = resPrefab();
        return prefab ? prefab->Root().GetComponent<T>() : Ref<T>();
    }

    /// Logs the error "{0}不允许引用自己:{1}" when the referencer is the task itself, and answers
    /// whether it is.
    bool CheckRefObj(const Referencer& referencer) const;

    enResType m_resType = enResType::eInvalid;
    bool IsLoadImme = false;
    bool mIsDisposed = false;
    /// Whether the name lies in a bundle: it begins with "assets/".
    bool isAbRes = false;
    /// The lower-cased name.
    std::string assetName;
    /// The bundle file's task that the asset comes from; none for built-in resources.
    std::shared_ptr<CBundle> bundle;
    /// The cache key: the kind's name, "_" and the lower-cased name.
    std::string key;

private:
    friend class AbWork;

    /// Stores what the load needs and enters the task in the context's cache.
    void InitAsset(AbWork& context, std::string taskKey, enResType kind, std::string name,
                   bool immediate, bool bundleName, std::unique_ptr<AssetLoader> assetLoader);
    /// Loads at once, then finishes.
    void LoadNow();
    /// Logs a load that gave nothing, and marks the task done.
    void OnLoadFinish();
    void Clear() override;

    std::shared_ptr<Resource> m_resObject;
    std::unique_ptr<AssetLoader> loader;
    std::set<Referencer> mReferenceSet;
    std::vector<AssetCallback> onDoneCallback;
};

}  // namespace plume::AB
