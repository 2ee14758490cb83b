#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace plume {

/// Stands in for the owner of a lambda that captures nothing that could go away.
inline constexpr struct NoOwner {
} kNoOwner;

template <class Signature>
class Delegate;

/// A callback that knows its owner, and is skipped once the owner has gone:
///
///     timers.AddTimer(1000, 1, {this, &Clock::Advance});     // a target and a method
///     tween.OnComplete({this, [this, kind] { Land(kind); }}); // an owner and a lambda
///
/// The method or lambda takes either all the arguments or none. Two delegates of the same target
/// and method, or of the same plain function, are equal, so one can be removed by naming it again;
/// a lambda's delegate equals only its own copies. Copying allocates nothing.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Callback>
    Delegate(Owner* owner, Callback callback) : m_life(owner->CallbackLife()) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            m_callable = std::make_shared<Holder<Bound<Owner, Callback>>>(
                Bound<Owner, Callback>{owner, callback});
        } else {
            m_callable = std::make_shared<Holder<Callback>>(std::move(callback));
        }
    }

    template <class Owner, class Callback>
    Delegate(const Ref<Owner>& owner, Callback callback) : Delegate(&*owner, std::move(callback)) {}

    template <class Callback>
    Delegate(NoOwner, Callback callback)
        : m_life(Lifeline::Endless()),
          m_callable(std::make_shared<Holder<Callback>>(std::move(callback))) {}

    Delegate(Result (*function)(Args...)) : Delegate(kNoOwner, function) {}

    /// Whether a call would run anything.
    explicit operator bool() const { return m_callable && m_life.Holds(); }

    /// Calls the callback, which may replace or destroy this delegate. With nothing to call, the
    /// result is `Result()`.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Callable> running = m_callable;
        return running->Call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.m_callable == b.m_callable) return true;
        return a.m_callable && b.m_callable && a.m_life == b.m_life &&
               a.m_callable->Equals(*b.m_callable);
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class Owner, class Method>
    struct Bound {
        Owner* target;
        Method method;

        template <class... Passed>
        requires std::is_invocable_v<Method, Owner*, Passed...>
        auto operator()(Passed&&... args) const {
            return (target->*method)(std::forward<Passed>(args)...);
        }
        bool operator==(const Bound&) const = default;
    };

    template <class Callback>
    struct Holder final : Callable {
        explicit Holder(Callback held) : callback(std::move(held)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Callback&, Args...>) {
                return static_cast<Result>(callback(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(callback());
            }
        }

        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::is_pointer_v<Callback> || requires { callback.method; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->callback == callback;
            } else {
                return false;
            }
        }

        Callback callback;
    };

    Lifeline m_life;
    std::shared_ptr<Callable> m_callable;
};

using Action = Delegate<void()>;

}  // namespace plume
