/*
 * Drives step-wise routines from the frame time, without the engine's own runner. The manager owns
 * a list of steppers, and each stepper owns a stack on which only the innermost routine advances.
 * Whatever that routine yields decides what follows: a nested routine is pushed, a millisecond
 * wait is counted down, and anything else simply resumes at the next update.
 */
#include "framework/routines/stepper_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"

namespace plume {

namespace {

constexpr const char* kNotSupported = "This Operation Is Not Supported.";

}  // namespace

void IStepper::Reset() {
    throw std::logic_error(kNotSupported);
}

CStepper::CStepper(std::unique_ptr<IStepper> routine) {
    mExcetionStack.push_back(std::move(routine));
}

const StepValue* CStepper::Current() const {
    return mExcetionStack.empty() ? nullptr : &mExcetionStack.back()->Current();
}

void CStepper::Reset() {
    throw std::logic_error(kNotSupported);
}

bool CStepper::MoveNext(std::int32_t nDeltaTimeMS) {
    // The update that uses up the wait does not also step the routine. A wait of 100 at 40 ms per
    // update is left at 60 by the yielding step, then 20, then -20, and the routine resumes on the
    // update after that.
    if (nMillSeconds > 0) {
        nMillSeconds -= nDeltaTimeMS;
        return true;
    }
    if (mExcetionStack.empty()) return false;
    IStepper& top = *mExcetionStack.back();
    if (!top.MoveNext()) {
        // The outermost routine stays on the stack when it ends, and false tells the manager to
        // drop the whole stepper.
        if (mExcetionStack.size() == 1) return false;
        mExcetionStack.pop_back();
        return true;
    }
    StepValue& value = top.Current();
    if (auto* nested = std::get_if<std::unique_ptr<IStepper>>(&value)) {
        // Ownership moves to the stack. The references to the parent and its value survive a
        // reallocation of the vector, since the stack holds pointers and the routines themselves
        // stay put. A null nested routine is ignored.
        if (*nested) mExcetionStack.push_back(std::move(*nested));
        value = std::monostate{};
    } else if (const auto* record = std::get_if<std::shared_ptr<const CStepperYieldBase>>(&value)) {
        if (const auto* wait = dynamic_cast<const CWaitForMillSeconds*>(record->get())) {
            nMillSeconds = wait->m_interval - nDeltaTimeMS;
        }
    }
    return true;
}

CStepper* CStepperManager::StartStepper(std::unique_ptr<IStepper> routine) {
    m_routineList.push_back(std::make_unique<CStepper>(std::move(routine)));
    return m_routineList.back().get();
}

void CStepperManager::StopStepper(const CStepper* c) {
    if (!c) return;
    if (c == m_stepping) {
        // Stopped from inside its own step, it goes once that step is over.
        m_stopStepping = true;
        return;
    }
    for (auto entry = m_routineList.begin(); entry != m_routineList.end(); ++entry) {
        if (entry->get() == c) {
            m_routineList.erase(entry);
            return;
        }
    }
}

void CStepperManager::Update() {
    const double milliseconds = static_cast<double>(Time::DeltaTime()) * 1000.0;
    UpdateLogic(static_cast<std::int32_t>(std::nearbyint(milliseconds)));
}

void CStepperManager::UpdateLogic(std::int32_t nDeltaTimeMS) {
    for (auto entry = m_routineList.begin(); entry != m_routineList.end();) {
        m_stepping = entry->get();
        m_stopStepping = false;
        const bool goesOn = (*entry)->MoveNext(nDeltaTimeMS);
        m_stepping = nullptr;
        // The successor is looked up only after the step, so routines appended or removed during
        // it are taken into account; erasing other entries of a std::list leaves this iterator
        // valid.
        entry = goesOn && !m_stopStepping ? std::next(entry) : m_routineList.erase(entry);
    }
}

}  // namespace plume
