#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace plume {

class RoutineRun;

/// What a routine waits for: `co_await Wait::Seconds(2);`.
class Wait {
public:
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    /// Seconds of game time, and at least until the next frame.
    static Wait Seconds(float seconds);
    /// Until this frame has been drawn.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    /// Until the condition holds; it is tested once a frame, from the next frame on.
    static Wait Until(std::function<bool()> condition);

private:
    friend class RoutineRun;
    enum class Kind { NextFrame, EndOfFrame };

    explicit Wait(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    double m_untilGameTime = 0;
    std::function<bool()> m_condition;
};

/// A started routine. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// Work that is spread over frames, written as a coroutine and run by `Component::StartRoutine`.
/// It can `co_await` a `Wait`, a `RoutineHandle`, or another `Routine`, which then runs inside it.
/// Take its parameters by value, and do not make it a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { m_exception = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine inner);

    private:
        friend class RoutineRun;

        RoutineRun* m_run = nullptr;
        std::exception_ptr m_exception;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class RoutineRun;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

}  // namespace plume
