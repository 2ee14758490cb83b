#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace plume {

/// The base of a plain manager that is made on first use, from any thread, such as the sound
/// manager. Exactly one instance is made and its `Init` runs once; other threads wait for `Init`
/// to end, while the thread that runs it already reaches the instance.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    /// An exception from the constructor or `Init` reaches the caller; after a failed `Init` the
    /// instance stays and is answered from then on.
    static T& Instance() {
        if (T* ready = s_published.load(std::memory_order_acquire)) return *ready;
        const std::lock_guard lock(Lock());
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            try {
                static_cast<Singleton&>(*s_instance).Init();
            } catch (...) {
                s_published.store(s_instance.get(), std::memory_order_release);
                throw;
            }
            s_published.store(s_instance.get(), std::memory_order_release);
        }
        return *s_instance;
    }
    static T& GetInstance() { return Instance(); }

    /// Runs `UnInit` and forgets the instance; the next `Instance` makes a new one. Main thread
    /// only, while no other thread uses the instance.
    static void DestroyInstance() {
        const std::lock_guard lock(Lock());
        if (!s_instance) return;
        static_cast<Singleton&>(*s_instance).UnInit();
        s_published.store(nullptr, std::memory_order_release);
        s_instance.reset();
    }

protected:
    Singleton() = default;

    virtual void Init() {}
    virtual void UnInit() {}

private:
    /// Re-entrant, so that `Init` may reach its own instance.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static inline std::unique_ptr<T> s_instance;
    static inline std::atomic<T*> s_published = nullptr;
};

}  // namespace plume
