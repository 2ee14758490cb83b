/*
 * Forwards analytics and crash-report calls to static methods of the host's Java classes, or
 * returns at once under GameFlags::VantorBuild. The dependency check alone has a reply: a listener
 * passed to Java takes it on whichever thread the host uses and queues it as a CheckResult, and
 * the main thread then calls the stored answer.
 */
#include "app/analytics_service.h"

#include <any>
#include <atomic>
#include <memory>
#include <utility>

#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "framework/core/game_flags.h"
#include "framework/threads/main_thread_queue.h"

namespace plume {

namespace {

// The class object is made on the first call that gets past the build flag, then kept.
const JavaClass& Analytics() {
    static const JavaClass java{std::string(AnalyticsService::kJavaClass)};
    return java;
}

struct CheckResult {
    bool available = false;
    std::string status;
};

/// Hears the host's answer once and hands it to the main thread.
class DependencyListener final : public JavaProxy {
public:
    explicit DependencyListener(CrashReports::Answer answer)
        : JavaProxy(std::string(CrashReports::kDependencyListener)), m_answer(std::move(answer)) {
        Implement("onChecked",
                  [this](bool available, std::string status) { Checked(available, status); });
    }

private:
    void Checked(bool available, std::string status) {
        // exchange returns the old value, so of two racing calls one sees false and goes on while
        // the other returns.
        if (m_answered.exchange(true)) return;
        // The answer is copied into the queued call, so the host may drop the listener at once.
        LoomUtil::QueueOnMainThread({kNoOwner,
                                     [answer = m_answer](const std::any& result) {
                                         // The cast must name the exact type queued below, or it
                                         // throws std::bad_any_cast.
                                         const auto& checked =
                                             std::any_cast<const CheckResult&>(result);
                                         answer(checked.available, checked.status);
                                     }},
                                    CheckResult{available, std::move(status)});
    }

    CrashReports::Answer m_answer;
    std::atomic<bool> m_answered = false;
};

}  // namespace

void AnalyticsService::Start() {
    if (GameFlags::VantorBuild) return;
    Analytics().CallStatic("start");
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    if (GameFlags::VantorBuild) return;
    Analytics().CallStatic("setCollectionEnabled", enabled);
}

void CrashReports::CheckDependencies(Answer answer) {
    if (GameFlags::VantorBuild) return;
    static const JavaClass java{std::string(kJavaClass)};
    java.CallStatic("checkDependencies", std::make_shared<DependencyListener>(std::move(answer)));
}

}  // namespace plume
