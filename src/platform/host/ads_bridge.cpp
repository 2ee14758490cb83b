/*
 * Passes advertisement, purchase, ranking and rating requests to static methods of one Java class.
 * Under GameFlags::VantorBuild nothing here calls Java: advertisement listeners are told of a
 * close at once, a purchase becomes an event, queries give a local answer, and the other requests
 * do nothing. The two banner methods share isShowingBannerAds, which lets only a change of state
 * through to Java.
 */
#include "platform/host/ads_bridge.h"

#include <string>

#include "engine/core/time.h"
#include "framework/core/game_flags.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"

namespace plume {

const JavaClass& RadirAza::Android() {
    // Made on the first call and then reused. The methods below test the build flag before they
    // come here, so under that flag they never make it.
    static const JavaClass android{std::string(kJavaClass)};
    return android;
}

void RadirAza::ShowRewardAD(std::string_view entrance,
                            std::shared_ptr<RewardAdCloseListener> listener, bool isFromVantor) {
    if (GameFlags::VantorBuild) {
        // The listener runs before this method returns, so a caller must have its own state ready
        // before asking. A null listener is allowed.
        if (listener) listener->adClose(true, 1);
        return;
    }
    // The order follows the Java method, flag first, and differs from the parameters above.
    Android().CallStatic("showRewardAD", isFromVantor, entrance, std::move(listener));
}

void RadirAza::ShowFullVedioAD(std::string_view entrance, std::shared_ptr<AdCloseListener> listener,
                               bool isFromVantor) {
    if (GameFlags::VantorBuild) {
        if (listener) listener->adClose(true);
        return;
    }
    Android().CallStatic("showFullVideoAD", isFromVantor, entrance, std::move(listener));
}

void RadirAza::ShowBannerAds(std::string_view entrance) {
    // While a banner is up, a second request is dropped together with its entrance; hide first to
    // change it.
    if (GameFlags::VantorBuild || isShowingBannerAds) return;
    isShowingBannerAds = true;
    Android().CallStatic("showBannerAds", entrance);
}

void RadirAza::HideBannerAds() {
    if (GameFlags::VantorBuild || !isShowingBannerAds) return;
    isShowingBannerAds = false;
    Android().CallStatic("hideBannerAds");
}

void RadirAza::LaunchBillingFlow(std::string_view sku) {
    if (GameFlags::VantorBuild) {
        EventDispatcher::Dispatch(KeyName::GetBillingCallback, std::string(sku), std::string());
        return;
    }
    Android().CallStatic("launchBillingFlow", sku);
}

bool RadirAza::IsRemoveAdsUser() {
    if (GameFlags::VantorBuild) return false;
    return Android().CallStatic<bool>("isRemoveAdsUser");
}

std::int64_t RadirAza::GetNetTimeStamp() {
    // Milliseconds of the device's own clock stand in for the network's time, so changing that
    // clock shows here.
    if (GameFlags::VantorBuild) return Time::UnixMilliseconds();
    return Android().CallStatic<std::int64_t>("getNetTimeStamp");
}

void RadirAza::Pass20Level(std::int32_t level) {
    if (GameFlags::VantorBuild) return;
    Android().CallStatic("arriveLevel", level);
}

std::string RadirAza::LevelConfig() {
    if (GameFlags::VantorBuild) return {};
    return Android().CallStatic<std::string>("levelConfig");
}

void RadirAza::ShowRateDialog() {
    if (GameFlags::VantorBuild) return;
    Android().CallStatic("showRateDialog");
}

void RadirAza::GetRankingData(std::string_view userName, std::int64_t score,
                              std::shared_ptr<RankingListener> listener,
                              std::string_view coinRank) {
    // The listener is released without a call, unlike those of the advertisements, so nothing may
    // wait for its answer under this flag.
    if (GameFlags::VantorBuild) return;
    // coinRank goes before the listener here, though it comes last in the parameters.
    Android().CallStatic("getRankingData", userName, score, coinRank, std::move(listener));
}

void RadirAza::UpdateName(std::string_view userName, std::shared_ptr<UpdateNameListener> listener) {
    if (GameFlags::VantorBuild) return;
    Android().CallStatic("updateName", userName, std::move(listener));
}

void RadirAza::Vibrate([[maybe_unused]] std::int64_t time) {
    // The desktop has no vibrator; a phone's engine would buzz here.
}

}  // namespace plume
