#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/core/framework_log.h"
#include "framework/core/type_name.h"

namespace plume {

/// The base of a framework manager that exists between an explicit `CreateInstance` and
/// `DestroyInstance`, such as the timers and the event router. The shell creates them in a fixed
/// order; asking for one that does not exist is logged and answers null.
///
///     class CTimerManager final : public CSingleton<CTimerManager> {
///     public:
///         static constexpr std::string_view kTypeName = "CTimerManager";
///     ...
///
/// Creation and destruction happen on the main thread; `Instance` may be read from any thread.
template <class T>
class CSingleton {
public:
    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;
    virtual ~CSingleton() = default;

    /// The instance; null, with an error logged, when there is none.
    static T* Instance() {
        T* instance = s_published.load(std::memory_order_acquire);
        if (!instance) LOG::Error(std::string("未创建实例:").append(TypeName<T>()));
        return instance;
    }
    static T* GetInstance() { return Instance(); }
    static bool HasInstance() { return s_published.load(std::memory_order_acquire) != nullptr; }

    /// Makes the instance, unless there is one, and then runs its `Init`, during which `Instance`
    /// already answers it. An exception from `Init` reaches the caller; the instance stays.
    static void CreateInstance() {
        if (s_instance) return;
        s_instance = std::make_unique<T>();
        s_published.store(s_instance.get(), std::memory_order_release);
        static_cast<CSingleton&>(*s_instance).Init();
    }

    /// Runs the instance's `UnInit`, during which `Instance` still answers it, and then destroys
    /// it. Without an instance it does nothing.
    static void DestroyInstance() {
        if (!s_instance) return;
        static_cast<CSingleton&>(*s_instance).UnInit();
        s_published.store(nullptr, std::memory_order_release);
        s_instance.reset();
    }

    /// Logs an error if the instance still exists.
    static void CheckDestroy() {
        if (s_instance) LOG::Error(std::string("实例未销毁:").append(TypeName<T>()));
    }

protected:
    CSingleton() = default;

    virtual void Init() {}
    virtual void UnInit() {}

private:
    static inline std::unique_ptr<T> s_instance;
    static inline std::atomic<T*> s_published = nullptr;
};

}  // namespace plume
