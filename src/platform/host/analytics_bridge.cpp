/*
 * Forwards the game's analytics and its questions about app, install and player to static Java
 * methods. The getters that ask the host go through `Ask`, which picks between the Java call and a
 * fixed editor value by `GameFlags::VantorBuild`; `DataAPI` checks the same flag itself because it
 * has no answer to replace. The class handle from `Android()` is shared by them all, while the
 * document links come from the settings and touch no Java.
 */
#include "platform/host/analytics_bridge.h"

#include "engine/core/settings.h"
#include "framework/core/game_flags.h"

namespace plume {

namespace {

/// The host's answer, or the editor's value in a build without the host.
template <class Result>
Result Ask(const JavaClass& android, std::string_view method, Result editorValue) {
    // Callers pass `Android()` as an argument, so the class handle is built before this check,
    // also in a build without the host; what is skipped is the method call.
    if (GameFlags::VantorBuild) return editorValue;
    return android.CallStatic<Result>(method);
}

}  // namespace

const JavaClass& DirarOdidIze::Android() {
    // Built at the first call and then kept, so later calls reuse one handle.
    static const JavaClass android{std::string(kJavaClass)};
    return android;
}

void DirarOdidIze::DataAPI(std::string_view eventName, std::optional<std::string> remark1,
                           std::optional<std::string> remark2,
                           std::optional<std::string> location) {
    if (GameFlags::VantorBuild) return;
    // The host takes the place second.
    Android().CallStatic("statEvent", eventName, std::move(location), std::move(remark1),
                         std::move(remark2));
}

// Without the host this gives 1 while `AppRawVersion` gives 16, so a comparison of the two finds
// the install's first version above the current one.
std::int32_t DirarOdidIze::AppVersion() {
    return Ask<std::int32_t>(Android(), "appVersion", 1);
}

std::int32_t DirarOdidIze::AppRawVersion() {
    return Ask<std::int32_t>(Android(), "appRawVersion", 16);
}

std::string DirarOdidIze::AppVersionName() {
    return Ask<std::string>(Android(), "appVersionName", "");
}

std::string DirarOdidIze::MobileId() {
    return Ask<std::string>(Android(), "mobileId", "12355");
}

std::string DirarOdidIze::MediaSource() {
    return Ask<std::string>(Android(), "mediaSource", "");
}

std::string DirarOdidIze::AdCampaign() {
    return Ask<std::string>(Android(), "adCampaign", "");
}

std::string DirarOdidIze::AdGroup() {
    return Ask<std::string>(Android(), "adGroup", "");
}

std::string DirarOdidIze::AdSet() {
    return Ask<std::string>(Android(), "adSet", "");
}

std::string DirarOdidIze::Lang() {
    return Ask<std::string>(Android(), "lang", "English");
}

std::int32_t DirarOdidIze::InstallDays() {
    return Ask<std::int32_t>(Android(), "installDays", 0);
}

std::string DirarOdidIze::Country() {
    return Ask<std::string>(Android(), "country", "cn");
}

bool DirarOdidIze::IsDebug() {
    return Ask<bool>(Android(), "isDebug", true);
}

bool DirarOdidIze::IsBonusShow() {
    return Ask<bool>(Android(), "isBonusShow", true);
}

void DirarOdidIze::WhenShowPageLoading() {
    Android().CallStatic("whenShowPageLoading");
}

void DirarOdidIze::WhenShowPageHome() {
    Android().CallStatic("whenShowPageHome");
}

const std::string& DirarOdidIze::Privacy_Policy() {
    return Settings::Current().Text("links.privacyPolicy");
}

const std::string& DirarOdidIze::terms_of_use() {
    return Settings::Current().Text("links.termsOfUse");
}

}  // namespace plume
