/*
 * Keeps the host's pending answers and the log of the game's calls. Answers enter a timed queue or
 * a held list; DeliverHeld moves the held ones into the queue, and RunDue takes out and runs what
 * is due. The mutex covers the call log, not the answers.
 */
#include "host/host_control.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace plume {

std::string HostCall::ToJson() const {
    nlohmann::ordered_json json;
    json["method"] = method;
    nlohmann::ordered_json& args = json["args"] = nlohmann::ordered_json::array();
    for (const HostArgument& argument : arguments) {
        std::visit([&args](const auto& value) { args.push_back(value); }, argument);
    }
    // Invalid UTF-8 in an argument is written as the replacement character; the default handler
    // would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void HostControl::Schedule(double dueAt, std::function<void()> answer) {
    m_scheduled.push_back({dueAt, std::move(answer)});
}

void HostControl::Hold(std::function<void()> answer) {
    m_held.push_back(std::move(answer));
}

void HostControl::DeliverHeld() {
    for (std::function<void()>& answer : m_held) {
        // Minus infinity is due at any time and sorts ahead of every timed answer.
        m_scheduled.push_back({-std::numeric_limits<double>::infinity(), std::move(answer)});
    }
    m_held.clear();
}

void HostControl::RunDue(double now) {
    std::vector<Scheduled> due;
    const auto notDue = std::stable_partition(m_scheduled.begin(), m_scheduled.end(),
                                              [now](const Scheduled& s) { return s.dueAt <= now; });
    // Due answers leave the queue before one runs, since an answer that calls Schedule may
    // reallocate it.
    std::move(m_scheduled.begin(), notDue, std::back_inserter(due));
    m_scheduled.erase(m_scheduled.begin(), notDue);
    // Stable, so answers with equal times run in the order they were queued.
    std::stable_sort(due.begin(), due.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.dueAt < b.dueAt; });
    for (Scheduled& scheduled : due) Guarded("a host answer", scheduled.answer);
}

void HostControl::Record(HostCall call) {
    const std::lock_guard lock(m_callsMutex);
    m_calls.push_back(std::move(call));
}

std::vector<HostCall> HostControl::TakeCalls() {
    const std::lock_guard lock(m_callsMutex);
    return std::exchange(m_calls, {});
}

}  // namespace plume
