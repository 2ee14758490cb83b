#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/singleton.h"

namespace plume {

class IStepper;

/// The base of what a step may yield to the runner.
struct CStepperYieldBase {
    virtual ~CStepperYieldBase() = default;
};

/// Holds the routine for `m_interval` milliseconds; the only record that the runner reads.
struct CWaitForMillSeconds : CStepperYieldBase {
    explicit CWaitForMillSeconds(std::int32_t interval) : m_interval(interval) {}
    std::int32_t m_interval = 0;
};

/// Yielded like nothing at all: the next step comes at the next update.
struct CWaitForNextFrame final : CStepperYieldBase {};

/// Carries seconds that the runner does not read.
struct CHoldForSecond final : CStepperYieldBase {
    explicit CHoldForSecond(float interval) : m_interval(interval) {}
    float m_interval = -1;
};

/// What a step yielded: nothing, a record, or a routine to run nested inside.
using StepValue = std::variant<std::monostate, std::shared_ptr<const CStepperYieldBase>,
                               std::unique_ptr<IStepper>>;

/// A routine that advances one step at a time.
class IStepper {
public:
    virtual ~IStepper() = default;
    /// Runs to the next pause; false once the routine has ended.
    virtual bool MoveNext() = 0;
    /// What the last step yielded; the runner may take a nested routine out of it.
    virtual StepValue& Current() = 0;
    /// Not supported: throws `std::logic_error` "This Operation Is Not Supported.".
    virtual void Reset();
};

/// One routine of `CStepperManager` with the routines nested inside it, innermost on top.
class CStepper {
public:
    explicit CStepper(std::unique_ptr<IStepper> routine);

    /// What the innermost routine yielded last; null when no routine is left.
    const StepValue* Current() const;
    /// Throws `std::logic_error` "This Operation Is Not Supported.".
    void Reset();
    /// One step with `nDeltaTimeMS` passed: false once the routine has ended. A nested routine
    /// that ends lets the one below it go on at the next step, not in this one.
    bool MoveNext(std::int32_t nDeltaTimeMS);

    /// Milliseconds still to wait.
    std::int32_t nMillSeconds = 0;

private:
    std::vector<std::unique_ptr<IStepper>> mExcetionStack;
};

/// The framework's own routine runner, stepped in whole milliseconds. Main thread only.
class CStepperManager final : public CSingleton<CStepperManager> {
public:
    static constexpr std::string_view kTypeName = "CStepperManager";

    /// Appends the routine; it is first stepped at the next update, or in this one when started
    /// during it.
    CStepper* StartStepper(std::unique_ptr<IStepper> routine);
    /// Removes the routine; null or one that has ended does nothing.
    void StopStepper(const CStepper* c);

    /// `UpdateLogic` with the frame time, in milliseconds rounded half to even.
    void Update();
    /// Steps every routine once, in start order, and drops those that have ended.
    void UpdateLogic(std::int32_t nDeltaTimeMS);

    std::size_t Count() const { return m_routineList.size(); }

private:
    std::list<std::unique_ptr<CStepper>> m_routineList;
    /// The routine being stepped, which a stop from inside its step only marks.
    const CStepper* m_stepping = nullptr;
    bool m_stopStepping = false;
};

}  // namespace plume
