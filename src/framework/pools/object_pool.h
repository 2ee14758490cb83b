#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/framework_log.h"

namespace plume {

/// A stack of reusable objects, the one released last handed out first, with a callback for
/// each object taken and each one given back. Main thread only.
template <class T>
class CObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit CObjectPool(Callback actionOnGet = {}, Callback actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// A free object, or a new one.
    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_unique<T>();
            ++m_countAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.back().get() == element.get()) {
            LOG::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
            // The stack owns it already; a second owner must not delete it.
            static_cast<void>(element.release());
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    /// The objects made by this pool.
    int countAll() const { return m_countAll; }
    int countActive() const { return m_countAll - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int m_countAll = 0;
};

/// Scratch lists for the main thread: a list comes empty and is emptied when it is given back,
/// so that a pass that needs one reuses the same list instead of allocating.
template <class T>
class CListPool {
public:
    static std::unique_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }

private:
    static CObjectPool<std::vector<T>>& Pool() {
        static CObjectPool<std::vector<T>> s_ListPool({},
                                                      [](std::vector<T>& list) { list.clear(); });
        return s_ListPool;
    }
};

}  // namespace plume
