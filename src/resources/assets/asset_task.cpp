/*
 * Carries an asset task from its entry in the context's cache to its release. `InitAsset` must
 * come first; then either `LoadNow` loads at once or repeated `Update` calls poll the loader, and
 * both end in `OnLoadFinish`. Callbacks are kept apart from loading: they wait in a list until
 * `DoneInvoke`, or run at once when added to a finished task. Holders are a set of referencers,
 * and when it empties the key is queued for removal in the context and the bundle is let go.
 */
#include "resources/assets/asset_task.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "framework/core/framework_log.h"
#include "resources/assets/asset_loader.h"
#include "resources/assets/bundle_task.h"
#include "resources/assets/resource_context.h"

namespace plume::AB {

namespace {

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string TextOf(const Referencer& referencer) {
    if (const auto* text = std::get_if<std::string>(&referencer)) return *text;
    return fmt::format("{}", std::get<const void*>(referencer));
}

}  // namespace

// Defined here, where `AssetLoader` is complete: the header only declares it, and the `unique_ptr`
// to it needs the full type to delete it.
CAsset::CAsset() = default;
CAsset::~CAsset() = default;

void CAsset::InitAsset(AbWork& context, std::string taskKey, enResType kind, std::string name,
                       bool immediate, bool bundleName, std::unique_ptr<AssetLoader> assetLoader) {
    key = std::move(taskKey);
    woker = &context;
    m_resType = kind;
    assetName = std::move(name);
    IsLoadImme = immediate;
    isAbRes = bundleName;
    loader = std::move(assetLoader);
    // The key must be set by now, as it is the index. `shared_from_this` needs the task to be
    // owned by a shared pointer already. An entry under the same key is replaced.
    context.assetCache[key] = std::static_pointer_cast<CAsset>(shared_from_this());
}

void CAsset::LoadNow() {
    std::shared_ptr<Resource> object;
    if (loader && loader->Load(m_resType, assetName, false, object)) {
        m_resObject = std::move(object);
        loader.reset();
    }
    // Reached on failure too, so the task still ends as done, with the error logged.
    OnLoadFinish();
}

void CAsset::OnLoadFinish() {
    // A scene load has no object to show for itself, so an empty result is an error for the other
    // kinds only.
    if (m_resType != enResType::eScene && !m_resObject) {
        LOG::Error(fmt::format("加载资源失败:{}\n[{}] type:{} isAB:{} isAsync:{}\nbundle:{}",
                               strError, assetName, NameOf(m_resType), TrueOrFalse(isAbRes),
                               TrueOrFalse(!IsLoadImme), bundle ? bundle->ToString() : ""));
    }
    mIsDone = true;
}

// True means the task must be polled again. A finished task gives false, which together with
// `IsDone` lets the pump remove it; an immediate task is never loaded from here.
bool CAsset::Update() {
    if (IsLoadImme || IsDone()) return false;
    std::shared_ptr<Resource> object;
    if (!loader) {
        OnLoadFinish();
        return false;
    }
    if (!loader->Load(m_resType, assetName, true, object)) return true;
    m_resObject = std::move(object);
    loader.reset();
    OnLoadFinish();
    return false;
}

bool CAsset::IsDone(bool) const {
    return mIsDone || !strError.empty() || m_resObject != nullptr;
}

float CAsset::Progress(bool) const {
    if (IsLoadImme) return (!strError.empty() || m_resObject) ? 1.F : 0.F;
    if (IsDone()) return 1;
    if (!loader) return 0;
    // The bundle counts for half. A loader at 0 with its bundle at 0.5 gives 0.25, and with the
    // bundle complete 0.5, until the finished task jumps to 1.
    if (bundle) return (loader->GetProgress() + bundle->Progress(true)) / 2;
    return loader->GetProgress();
}

void CAsset::Retain(const Referencer& referencer) {
    // A set, not a counter: the same referencer retaining twice is undone by one release.
    mReferenceSet.insert(referencer);
}

void CAsset::Release(const Referencer& referencer, bool) {
    mReferenceSet.erase(referencer);
    if (woker && mReferenceSet.empty()) {
        // The key is only queued; the cache entry and the object stay for now. The bundle is
        // released under this task's key, the name by which it knows this holder.
        woker->removeAssetKeys.push_back(key);
        if (bundle) bundle->Release(ReferencerOf(key), true);
    }
}

void CAsset::AddCall(AssetCallback callback) {
    if (!callback) return;
    // On a finished task the callback runs before `AddCall` returns, so the caller must be ready
    // for it.
    if (IsDone()) {
        callback(this);
    } else {
        onDoneCallback.push_back(std::move(callback));
    }
}

void CAsset::DoneInvoke() {
    if (onDoneCallback.empty()) return;
    // Emptying the list first makes each callback run once and keeps the loop clear of changes to
    // `onDoneCallback`.
    const std::vector<AssetCallback> callbacks = std::exchange(onDoneCallback, {});
    // A callback may release the task; it stays whole until the calls are over.
    const std::shared_ptr<PoolItem> keep = shared_from_this();
    for (const AssetCallback& callback : callbacks) callback(this);
}

void CAsset::Dispose() {
    if (mIsDisposed) return;
    mIsDisposed = true;
    // Logs an error if the task has no context or its key is no longer cached.
    if (!woker || woker->assetCache.erase(key) == 0) {
        LOG::Error("重复释放asset:" + assetName);
    }
}

std::string CAsset::ToString() const {
    return fmt::format("[AB.CAsset]{},IsLoadImme = {}", key, TrueOrFalse(IsLoadImme));
}

// A task in its own reference set would keep that set from emptying. Text referencers never match.
bool CAsset::CheckRefObj(const Referencer& referencer) const {
    const auto* holder = std::get_if<const void*>(&referencer);
    if (!holder || *holder != this) return false;
    LOG::Error(fmt::format("{}不允许引用自己:{}", assetName, TextOf(referencer)));
    return true;
}

Ref<Node> CAsset::Instantiate(Ref<Node> parent) const {
    const std::shared_ptr<const Template> prefab = resPrefab();
    return prefab ? prefab->Instantiate(parent) : Ref<Node>();
}

Ref<Node> CAsset::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const {
    Ref<Node> copy = Instantiate(parent);
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

std::shared_ptr<const Template> CAsset::resPrefab() const {
    return std::dynamic_pointer_cast<const Template>(m_resObject);
}

std::shared_ptr<const TextResource> CAsset::resTextAsset() const {
    return std::dynamic_pointer_cast<const TextResource>(m_resObject);
}

std::shared_ptr<const Texture> CAsset::resTexture2D() const {
    return std::dynamic_pointer_cast<const Texture>(m_resObject);
}

std::shared_ptr<const Sprite> CAsset::resSprite() const {
    const auto sprite = std::dynamic_pointer_cast<const SpriteResource>(m_resObject);
    // The result points at the sprite inside the resource but shares ownership of the whole
    // resource, so it stays valid after the task drops its object.
    return sprite ? std::shared_ptr<const Sprite>(sprite, &sprite->Get()) : nullptr;
}

std::shared_ptr<const Material> CAsset::resMaterial() const {
    return std::dynamic_pointer_cast<const Material>(m_resObject);
}

// Readies the task for reuse from the pool. `bundle` matters most, since `InitAsset` does not set
// it: a leftover would count in `Progress` and be released by a built-in load. The kind and the
// immediate flag stay, as `InitAsset` overwrites them.
void CAsset::Clear() {
    AbTask::Clear();
    assetName.clear();
    bundle.reset();
    key.clear();
    loader.reset();
    onDoneCallback.clear();
    m_resObject.reset();
    mIsDisposed = false;
    isAbRes = false;
    mReferenceSet.clear();
}

}  // namespace plume::AB
