#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/failure.h"
#include "engine/core/object.h"

namespace plume {

/// A weak handle of an `Object`. It reads as empty once its target is gone, and throws
/// `ContractError` if it is used then. Keep nodes and components in these, never in raw pointers.
///
/// `T` may be incomplete where the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    Ref(Pointer target) : m_target(target), m_life(target ? target->Life() : Lifeline()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()), m_life(other.m_life) {}
    /// A handle of an interface that `owner` implements.
    Ref(T& part, const Object& owner) : m_target(&part), m_life(owner.Life()) {}

    /// The target, or null. The pointer is good only until the caller returns.
    T* Get() const { return m_life.Holds() ? m_target : nullptr; }
    explicit operator bool() const { return m_life.Holds(); }

    T& operator*() const {
        Expect(m_life.Holds(), "an empty Ref was used");
        return *m_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.m_target = dynamic_cast<U*>(Get());
        if (result.m_target) result.m_life = m_life;
        return result;
    }

    /// Handles of gone targets equal each other and the empty handle.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* m_target = nullptr;
    Lifeline m_life;
};

}  // namespace plume
