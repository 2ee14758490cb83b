/*
 * Checks the bridges between the game and its Java host in both directions. Outgoing calls reach
 * handlers that the fixture registers on the Java bridge, which note them as text so that a test
 * can compare the whole sequence. Answers come back through listener objects or as a message to a
 * scene node, and end in a callback or a game event. With GameFlags::VantorBuild set, the bridges
 * answer most calls themselves, and the tests check that the host then hears nothing.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/scene/node.h"
#include "framework/core/game_flags.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/ad_placements.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "platform/host/billing_receiver.h"
#include "support/test_engine.h"

namespace plume {
namespace {

const std::string kTool(RadirAza::kJavaClass);
const std::string kBaseTool(DirarOdidIze::kJavaClass);

/// The host as the bridges see it, noting every call.
class HostBridge : public ::testing::Test {
protected:
    HostBridge() {
        JavaBridge& bridge = JavaBridge::Instance();
        bridge.Register(kBaseTool, "statEvent",
                        [this](std::optional<std::string> event, std::optional<std::string> place,
                               std::optional<std::string> one, std::optional<std::string> two) {
                            // A missing argument is written as the word null, which keeps it apart
                            // from an empty text in the comparisons.
                            const auto text = [](const std::optional<std::string>& value) {
                                return value ? *value : std::string("null");
                            };
                            calls.push_back("statEvent " + text(event) + "," + text(place) + "," +
                                            text(one) + "," + text(two));
                        });
        bridge.Register(kTool, "showBannerAds",
                        [this](std::string entrance) { calls.push_back("show " + entrance); });
        bridge.Register(kTool, "hideBannerAds", [this] { calls.push_back("hide"); });
        bridge.Register(kTool, "showRewardAD",
                        [this](bool fromVantor, std::string entrance,
                               std::shared_ptr<RewardAdCloseListener> listener) {
                            // The flag shows up in the note only when it is true, so a test that
                            // passes true can see that it arrived.
                            calls.push_back("reward " + entrance + (fromVantor ? " true" : ""));
                            // The host answers twice within the one call, with different counts,
                            // so the test can tell which answer got through.
                            listener->Call("adClose", true, 2);
                            listener->Call("adClose", true, 5);
                        });
        bridge.Register(kTool, "getNetTimeStamp", [] { return std::int64_t{1'700'000'000'123}; });
        bridge.Register(kBaseTool, "country", [] { return std::string("US"); });
    }
    // The flag is global and one test sets it. Clearing it here also covers a test that stops
    // early.
    ~HostBridge() override { GameFlags::VantorBuild = false; }

    TestEngine engine;
    std::vector<std::string> calls;
};

TEST_F(HostBridge, AnalyticsMovesThePlaceToSecondAndSendsNullForWhatIsLeftOut) {
    // The fourth argument travels as the host's second: ("level_playtime", "95", "12", "success")
    // arrives as level_playtime, success, 95, 12. With "3" alone, the place and the last value
    // arrive as null.
    DirarOdidIze::DataAPI("level_playtime", "95", "12", "success");
    DirarOdidIze::DataAPI(APIstatEvent::show_gamelevel, "3");
    EXPECT_EQ(calls, (std::vector<std::string>{"statEvent level_playtime,success,95,12",
                                               "statEvent show_gamelevel,null,3,null"}));
}

TEST_F(HostBridge, TheBannerIsAskedForAndHiddenOnlyWhenItsStateChanges) {
    // Nothing is shown yet, so this hide does not reach the host. Neither do the second show and
    // the last hide, which leaves two notes from five calls.
    RadirAza::HideBannerAds();
    RadirAza::ShowBannerAds("PlayGame");
    RadirAza::ShowBannerAds("PlayGame");
    RadirAza::HideBannerAds();
    RadirAza::HideBannerAds();
    EXPECT_EQ(calls, (std::vector<std::string>{"show PlayGame", "hide"}));
}

TEST_F(HostBridge, AListenerRunsItsActionOnceHoweverOftenTheHostCalls) {
    std::vector<int> rewards;
    RadirAza::ShowRewardAD(
        NameOf(eEntranceType::more_live_ads),
        std::make_shared<RewardAdCloseListener>(RewardAdCloseListener::Callback{
            kNoOwner, [&](bool, std::int32_t count) { rewards.push_back(count); }}),
        true);
    EXPECT_EQ(calls, std::vector<std::string>{"reward more_live_ads true"});
    // The answers were 2 and then 5. Only the first runs the action, so a reward cannot be given
    // twice for one advert.
    EXPECT_EQ(rewards, std::vector<int>{2});
}

TEST_F(HostBridge, AskTheHostOrGiveTheEditorsValues) {
    EXPECT_EQ(RadirAza::GetNetTimeStamp(), 1'700'000'000'123);
    // The bridge hands the country on as the host wrote it; changing it to lower case is left to
    // the device profile.
    EXPECT_EQ(DirarOdidIze::Country(), "US");

    // From here on the bridges use their built-in answers. The flag is read at each call, so it
    // takes effect although the host's handlers stay registered.
    GameFlags::VantorBuild = true;
    calls.clear();
    std::vector<std::string> heard;
    EventDispatcher::AddMessageListener(KeyName::GetBillingCallback,
                                        {kNoOwner, [&](const Notification& note) {
                                             // The event has to carry a std::string exactly, since
                                             // any_cast throws on any other type, a char pointer
                                             // included.
                                             heard.push_back(std::any_cast<std::string>(note.Data));
                                         }});
    // Without a host there is no purchase to wait for: the product's name comes straight back as
    // the billing event, before the call returns.
    RadirAza::LaunchBillingFlow("x");
    EXPECT_EQ(heard, std::vector<std::string>{"x"});

    // Starts empty, so an action that never ran differs from one that ran with other values.
    std::optional<std::pair<bool, int>> reward;
    RadirAza::ShowRewardAD("timeUp_ads",
                           std::make_shared<RewardAdCloseListener>(RewardAdCloseListener::Callback{
                               kNoOwner,
                               [&](bool fromAd, std::int32_t count) {
                                   reward = {fromAd, count};
                               }}),
                           true);
    // The listener is answered at once with true and a count of 1.
    EXPECT_EQ(reward, (std::pair<bool, int>{true, 1}));
    bool closed = false;
    RadirAza::ShowFullVedioAD("fail_ads",
                              std::make_shared<AdCloseListener>(AdCloseListener::Callback{
                                  kNoOwner, [&](bool) { closed = true; }}),
                              true);
    EXPECT_TRUE(closed);
    RadirAza::ShowBannerAds("PlayGame");
    DirarOdidIze::DataAPI("click_start");
    // Neither the banner nor the statistics call reached the host, and the reward and full-screen
    // adverts above left no note either.
    EXPECT_TRUE(calls.empty());
    // The fixture's host would say "US", so "cn" proves that it was not asked.
    EXPECT_EQ(DirarOdidIze::Country(), "cn");
    EXPECT_EQ(DirarOdidIze::MobileId(), "12355");
    EXPECT_EQ(DirarOdidIze::AppRawVersion(), 16);
    EXPECT_TRUE(DirarOdidIze::IsDebug());
    EXPECT_EQ(RadirAza::LevelConfig(), "");

    // These two ask the host in every build.
    JavaBridge::Instance().Register(kBaseTool, "whenShowPageHome",
                                    [this] { calls.push_back("home"); });
    DirarOdidIze::WhenShowPageHome();
    EXPECT_EQ(calls, std::vector<std::string>{"home"});
}

TEST_F(HostBridge, TheBillingMessageBecomesTheGameEvent) {
    // The receiver must be in the scene before the message is sent, under the name that
    // SendMessage is given below.
    Node::Create("MainThreadHandler")->AddComponent<MainThreadHandler>();
    std::vector<std::string> heard;
    EventDispatcher::AddMessageListener(
        KeyName::GetBillingCallback,
        {kNoOwner, [&](const Notification& note) {
             // The type is added after a bar to show that it is empty: the expected text ends
             // right at the bar.
             heard.push_back(std::any_cast<std::string>(note.Data) + "|" + note.Type);
         }});
    JavaBridge::Instance().SendMessage("MainThreadHandler", "onDisburseEntitlements",
                                       "com.iap.removeads");
    // Sending only queues the message. The event is raised during the next frame, so listeners
    // never run inside the host's own call.
    EXPECT_TRUE(heard.empty());
    engine.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"com.iap.removeads|"});
}

}  // namespace
}  // namespace plume
