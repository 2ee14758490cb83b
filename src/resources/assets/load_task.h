#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/pools/pool_item.h"

namespace plume::AB {

class AbWork;
class AbResConfig;
struct AbResItem;

/// Who holds a load task: a text, such as a tag or another task's key, which counts by its
/// characters, or an object, which counts by its address. Forms hold their tasks as themselves.
using Referencer = std::variant<std::string, const void*>;

inline Referencer ReferencerOf(const void* holder) {
    return holder;
}
inline Referencer ReferencerOf(std::string_view text) {
    return std::string(text);
}

/// The base of a pooled load task: an asset, or a bundle file that assets come from. A task is
/// shared by all that hold it and goes back to its pool only through the release sweep of its
/// context, which clears it and so invalidates every handle on it. Main thread only.
class AbTask : public PoolItem {
public:
    /// Bundle files that may load at the same time, and those that load now.
    static constexpr int MAX_BUNDLE_ASYNC_NUM = 4;
    static inline int cur_bundle_async_num = 0;
    /// Built-in resource requests that may be in flight at the same time, and those that are.
    static constexpr int MAX_ASSET_ASYNC_NUM = 8;
    static inline int cur_asset_async_num = 0;

    /// One pumped step of an asynchronous load: true while the task is still busy.
    virtual bool Update() = 0;
    virtual bool IsDone(bool bRecursively) const = 0;
    /// From 0 to 1.
    virtual float Progress(bool bRecursively) const = 0;
    /// Adding a referencer twice changes nothing.
    virtual void Retain(const Referencer& referencer) = 0;
    /// The last referencer queues the task for the next release sweep.
    virtual void Release(const Referencer& referencer, bool bRecursively) = 0;
    /// Runs the callbacks that wait for the load, once.
    virtual void DoneInvoke() = 0;
    virtual std::string ToString() const = 0;

    void OnActive() override {}
    void OnDeactive() override { Clear(); }

    /// The context that made the task; null while it is pooled.
    AbWork* woker = nullptr;
    /// Why the load failed; empty when it has not.
    std::string strError;
    bool mIsDone = false;
    /// The bundle configuration and its entry for the file that holds the asset; none for
    /// built-in resources.
    std::shared_ptr<const AbResConfig> abConfig;
    const AbResItem* abConfigItem = nullptr;

protected:
    virtual void Clear();
};

}  // namespace plume::AB
