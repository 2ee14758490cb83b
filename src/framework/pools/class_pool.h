#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/failure.h"
#include "framework/core/framework_log.h"
#include "framework/pools/pool_item.h"

namespace plume {

template <class T>
class ClassPool;

/// The one pool of records of class `T` that all its users share. It lives while any user holds
/// a tag on it, and hands out records oldest returned first. Main thread only.
///
///     BasePool<AbAssetTask>::Retain("ABSystem");
///     std::shared_ptr<AbAssetTask> task = ClassPool<AbAssetTask>::Pop();
///     ...
///     task->PushToPool();
template <class T>
class BasePool : public IPool {
public:
    /// Makes the pool if there is none, and adds the tag, once.
    static void Retain(std::string_view tag) {
        if (!s_instance) {
            s_instance = std::make_unique<ClassPool<T>>();
            s_instance->OnCreate();
        }
        s_instance->mReferenceSet.emplace(tag);
    }

    /// Takes the tag away, logging one that was not there; the last tag destroys the pool and
    /// the records that wait in it. Records in use go, when they are returned, to whichever
    /// pool of the class lives then.
    static void Release(std::string_view tag) {
        if (!s_instance) return;
        auto& tags = s_instance->mReferenceSet;
        if (const auto found = tags.find(tag); found != tags.end()) {
            tags.erase(found);
        } else {
            LOG::Error("未发现引用:" + std::string(tag));
        }
        if (tags.empty()) {
            s_instance->OnDestroy();
            s_instance.reset();
        }
    }

    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }

protected:
    virtual void OnCreate() = 0;
    virtual void OnDestroy() = 0;

    static inline std::unique_ptr<BasePool> s_instance;
    /// Counts the records taken out, over the whole run. It never hands out 0.
    static inline std::uint32_t reqSeq = 0;

private:
    std::set<std::string, std::less<>> mReferenceSet;
};

/// The pool itself. `T` derives from `PoolItem` and has a default constructor.
template <class T>
class ClassPool final : public BasePool<T> {
public:
    /// A record stamped with a fresh using sequence. There must be a living pool.
    static std::shared_ptr<T> Pop() {
        Expect(Living() != nullptr, "a record is taken only from a retained pool");
        return std::static_pointer_cast<T>(Living()->PopItem());
    }
    /// A record that is not in use, or that comes while no pool lives, is left alone.
    static void Push(std::shared_ptr<T> item) { Return(std::move(item)); }
    /// The records that wait for reuse; 0 while no pool lives.
    static int GetPoolCount() {
        return Living() ? static_cast<int>(Living()->m_objPool.size()) : 0;
    }

    std::shared_ptr<PoolItem> PopItem() override {
        std::shared_ptr<T> item;
        if (m_objPool.empty()) {
            item = std::make_shared<T>();
        } else {
            item = std::move(m_objPool.front());
            m_objPool.pop_front();
        }
        if (++BasePool<T>::reqSeq == 0) ++BasePool<T>::reqSeq;
        item->SetUsingSeq(BasePool<T>::reqSeq);
        item->SetPoolHolder(&ReturnItem);
        item->OnActive();
        return item;
    }

    void PushItem(std::shared_ptr<PoolItem> item) override {
        if (!item || item->GetUsingSeq() == 0) return;
        ClassPool* living = Living();
        if (!living) return;
        living->m_objPool.push_back(std::static_pointer_cast<T>(item));
        item->OnDeactive();
        item->SetUsingSeq(0);
        item->SetPoolHolder(nullptr);
    }

private:
    static ClassPool* Living() { return static_cast<ClassPool*>(BasePool<T>::s_instance.get()); }
    static void Return(std::shared_ptr<PoolItem> item) {
        if (ClassPool* living = Living()) living->PushItem(std::move(item));
    }
    static void ReturnItem(std::shared_ptr<PoolItem> item) { Return(std::move(item)); }

    void OnCreate() override {}
    void OnDestroy() override { m_objPool.clear(); }

    std::deque<std::shared_ptr<T>> m_objPool;
};

}  // namespace plume
