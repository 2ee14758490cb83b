#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/java/java_bridge.h"
#include "platform/host/analytics_events.h"

namespace plume {

/// The host's analytics and what it knows of the app, the install, the attribution, the
/// player's language and country and the kind of build, reached through static methods of its
/// Java class; also the links of the two documents that the screens open. In a build without the
/// host (`GameFlags::VantorBuild`) each call gives what an editor expects, without Java. Texts
/// from the host are never null: empty when it has no value. Main thread only.
class DirarOdidIze {
public:
    static constexpr std::string_view kJavaClass =
        "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorBaseTool";

    /// Sends one event; the remarks and the place that are none go to the host as null.
    static void DataAPI(std::string_view eventName, std::optional<std::string> remark1 = {},
                        std::optional<std::string> remark2 = {},
                        std::optional<std::string> location = {});
    static void DataAPI(APIstatEvent event, std::optional<std::string> remark1 = {},
                        std::optional<std::string> remark2 = {},
                        std::optional<std::string> location = {}) {
        DataAPI(NameOf(event), std::move(remark1), std::move(remark2), std::move(location));
    }

    /// The app's version code.
    static std::int32_t AppVersion();
    /// The version code that the install began with.
    static std::int32_t AppRawVersion();
    static std::string AppVersionName();
    /// The device's id, which the ranking rows carry back.
    static std::string MobileId();
    static std::string MediaSource();
    static std::string AdCampaign();
    static std::string AdGroup();
    static std::string AdSet();
    /// The player's language, by its English name ("English").
    static std::string Lang();
    /// Whole days since the install.
    static std::int32_t InstallDays();
    static std::string Country();
    /// Whether this is a debug build.
    static bool IsDebug();
    static bool IsBonusShow();
    /// These two always call the host, also without it.
    static void WhenShowPageLoading();
    static void WhenShowPageHome();
    static bool UserRewardUseLocal() { return true; }

    /// The links of the documents, from the settings "links.privacyPolicy" and
    /// "links.termsOfUse".
    static const std::string& Privacy_Policy();
    static const std::string& terms_of_use();

private:
    static const JavaClass& Android();
};

}  // namespace plume
