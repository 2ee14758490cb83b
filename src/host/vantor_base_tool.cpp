// The stand-in's analytics events and its app, install and device information.

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/java/java_bridge.h"
#include "host/desktop_host.h"

namespace plume {

namespace {

// 86,400,000 milliseconds, in 64 bits like the time difference that it divides.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Keeps a missing text as null in the record, so that it stays distinct from an empty one.
HostArgument Text(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    return *text;
}

// The view points into the optional's own string, so it must not outlive the argument.
std::string_view Shown(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view("null");
}

}  // namespace

// The handlers keep `this` and run when the bridge calls them, so the host must live as long as
// they can be called.
void DesktopHost::RegisterBaseTool(JavaBridge& bridge) {
    const std::string tool(HostNames::kBaseTool);

    bridge.Register(
        tool, "statEvent",
        [this](std::string eventName, std::optional<std::string> location,
               std::optional<std::string> remark1, std::optional<std::string> remark2) {
            Record("statEvent", {eventName, Text(location), Text(remark1), Text(remark2)});
            LogInfo("analytics, kept here: {} location={} remark1={} remark2={}", eventName,
                    Shown(location), Shown(remark1), Shown(remark2));
        });

    // What the host reports takes no arguments; each is recorded like any other call.
    const auto report = [this, &bridge, &tool](const char* method, auto answer) {
        // The handler outlives this function, so it copies `answer` and the `method` pointer; the
        // name must therefore be a literal or live as long. `answer` runs anew at each call, so it
        // reads the host's current values.
        bridge.Register(tool, method, [this, method, answer] {
            Record(method, {});
            return answer();
        });
    };
    report("appVersion", [this] { return m_options.appVersion; });
    report("appRawVersion", [this] { return m_install.firstVersion; });
    report("appVersionName", [this] { return m_options.appVersionName; });
    report("mobileId", [this] { return m_install.deviceId; });
    // A desktop install comes from no campaign.
    report("mediaSource", [] { return std::string(); });
    report("adCampaign", [] { return std::string(); });
    report("adGroup", [] { return std::string(); });
    report("adSet", [] { return std::string(); });
    report("lang", [this] { return m_options.language; });
    report("installDays", [this] {
        // Whole days only: 129,600,000 ms, a day and a half, gives 1. A clock set back before the
        // install gives 0 rather than a negative count, and the upper bound keeps the cast to 32
        // bits in range.
        const std::int64_t days = (Time::UnixMilliseconds() - m_install.installedAt) / kDayMs;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(days, 0, INT32_MAX));
    });
    report("country", [this] { return m_options.country; });
    report("isDebug", [this] { return m_options.debug; });
    report("isBonusShow", [] { return true; });

    bridge.Register(tool, "whenShowPageLoading", [this] { Record("whenShowPageLoading", {}); });
    bridge.Register(tool, "whenShowPageHome", [this] { Record("whenShowPageHome", {}); });
}

}  // namespace plume
