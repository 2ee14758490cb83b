#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace plume {

/// The host's analytics service, which the game starts a moment after it begins to load, and
/// whose collection it switches on once the crash reports find what they depend on. In a build
/// without the host (`GameFlags::VantorBuild`) each call does nothing. Main thread only.
class AnalyticsService {
public:
    static constexpr std::string_view kJavaClass =
        "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorAnalytics";

    static void Start();
    static void SetCollectionEnabled(bool enabled);
};

/// The host's crash reports, which share their dependencies with the analytics service: before
/// either collects anything, the host checks them and, where it can, mends them. In a build
/// without the host nothing is checked and no answer comes. Main thread only.
class CrashReports {
public:
    static constexpr std::string_view kJavaClass =
        "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorCrashReports";
    /// The Java interface of the listener that hears the answer.
    static constexpr std::string_view kDependencyListener =
        "com.brosken.dunmarrowfell.quibbleton.base.vantor.DependencyListener";

    /// Whether everything is there, and the host's word for how things stand ("available", or
    /// what is missing).
    using Answer = Delegate<void(bool available, const std::string& status)>;

    /// Starts the check, which runs in the background. The answer comes once, in a later frame,
    /// on the main thread, whichever thread the host answers on.
    static void CheckDependencies(Answer answer);
};

}  // namespace plume
