/*
 * Plays the game's side of its Java calls and checks what the desktop host answers:
 * advertisements, purchases, network time, facts about the device, and the record of what was
 * asked. A test builds a HostRun, calls static methods through class handles and lets time pass
 * with Run or Frame, because many answers come later, on the main thread. HostControl chooses
 * those answers, and Hold keeps them back until DeliverHeld. Restart begins another run on what
 * the last one stored.
 */
#include "host/desktop_host.h"

#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/links.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_message_target.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "host_fixture.h"

namespace plume {
namespace {

using test::CountingListener;
using test::HostRun;
using ::testing::ElementsAre;

// Made on first use and then shared by all tests, while the runs come and go.
const JavaClass& Tool() {
    static const JavaClass tool{std::string(HostNames::kTool)};
    return tool;
}

const JavaClass& BaseTool() {
    static const JavaClass tool{std::string(HostNames::kBaseTool)};
    return tool;
}

// Returns the listener so that the test can look at its closes after later frames.
std::shared_ptr<CountingListener> ShowRewarded(const std::string& entrance) {
    auto listener = std::make_shared<CountingListener>(HostNames::kRewardAdCloseListener, true);
    Tool().CallStatic("showRewardAD", true, entrance, listener);
    return listener;
}

std::shared_ptr<CountingListener> ShowInterstitial(const std::string& entrance) {
    auto listener = std::make_shared<CountingListener>(HostNames::kAdCloseListener, false);
    Tool().CallStatic("showFullVideoAD", true, entrance, listener);
    return listener;
}

/// The game's receiver of the billing message.
class BillingReceiver : public Component, public JavaMessageTarget {
public:
    bool ReceiveJavaMessage(std::string_view method, const std::string& text) override {
        // False tells the sender that the message was not for this component.
        if (method != HostNames::kBillingMessage) return false;
        granted.push_back(text);
        return true;
    }
    std::vector<std::string> granted;
};

Ref<BillingReceiver> PlaceBillingReceiver() {
    return Node::Create("MainThreadHandler")->AddComponent<BillingReceiver>();
}

TEST(DesktopHost, ClosesEveryAdvertisementOnceAfterAMomentOnTheMainThread) {
    struct Case {
        AdAnswer answer;
        bool interstitialShown;
        int reward;
    };
    // A skipped advertisement is closed as well, so the game is never left waiting. The rewarded
    // one then reports a count of 0, and the interstitial says that it was not shown.
    for (const Case entry : {Case{AdAnswer::Reward, true, DesktopHost::kRewardCount},
                             Case{AdAnswer::Skip, false, 0}}) {
        HostRun run;
        run.host->Control().SetAds(entry.answer);
        const auto rewarded = ShowRewarded("timeUp_ads");
        const auto interstitial = ShowInterstitial("success_ads");
        // Half the delay is too early for either answer.
        run.Run(DesktopHost::kAnswerDelaySeconds / 2);
        EXPECT_TRUE(rewarded->closes.empty()) << "an advertisement takes a moment";
        EXPECT_TRUE(interstitial->closes.empty());

        // The wait is longer than the delay, so that a second close, if one came, would be counted
        // too.
        run.Run(DesktopHost::kAnswerDelaySeconds + 2);
        ASSERT_EQ(rewarded->closes.size(), 1U);
        EXPECT_TRUE(rewarded->closes[0].fromAd);
        EXPECT_EQ(rewarded->closes[0].rewardCount, entry.reward);
        EXPECT_TRUE(rewarded->closes[0].onMainThread);
        ASSERT_EQ(interstitial->closes.size(), 1U);
        EXPECT_EQ(interstitial->closes[0].fromAd, entry.interstitialShown);
        EXPECT_TRUE(interstitial->closes[0].onMainThread);
    }
}

TEST(DesktopHost, GrantsAPurchaseThroughTheBillingMessageAndRemembersTheRemovalOfAds) {
    HostRun run;
    const Ref<BillingReceiver> receiver = PlaceBillingReceiver();
    EXPECT_FALSE(Tool().CallStatic<bool>("isRemoveAdsUser"));

    Tool().CallStatic("launchBillingFlow", std::string("com.iap.coins100"));
    // One frame is not enough for the answer to come.
    run.Frame();
    EXPECT_TRUE(receiver->granted.empty()) << "the store's dialog takes a moment";
    run.Run(DesktopHost::kAnswerDelaySeconds + 0.1);
    EXPECT_THAT(receiver->granted, ElementsAre("com.iap.coins100"));

    // Asking for the product must not be enough to remove the ads: after a cancelled purchase the
    // answer is still false.
    run.host->Control().SetBilling(BillingAnswer::Cancel);
    Tool().CallStatic("launchBillingFlow", std::string("com.iap.removeads"));
    run.Run(3);
    EXPECT_EQ(receiver->granted.size(), 1U) << "a cancelled purchase sends nothing";
    EXPECT_FALSE(Tool().CallStatic<bool>("isRemoveAdsUser"));

    run.host->Control().SetBilling(BillingAnswer::Grant);
    Tool().CallStatic("launchBillingFlow", std::string("com.iap.removeads"));
    run.Run(DesktopHost::kAnswerDelaySeconds + 0.1);
    EXPECT_THAT(receiver->granted, ElementsAre("com.iap.coins100", "com.iap.removeads"));
    EXPECT_TRUE(Tool().CallStatic<bool>("isRemoveAdsUser"));

    // The new run has seen no purchase itself, so its answer can only come from what was stored.
    run.Restart();
    EXPECT_TRUE(Tool().CallStatic<bool>("isRemoveAdsUser")) << "the next run remembers it";
}

TEST(DesktopHost, DeliversEveryHeldAnswerAsASuccess) {
    HostRun run;
    const Ref<BillingReceiver> receiver = PlaceBillingReceiver();
    HostControl& control = run.host->Control();
    // Set before anything is asked, so that all four requests below fall under Hold.
    control.SetAds(AdAnswer::Hold);
    control.SetBilling(BillingAnswer::Hold);
    control.SetNetwork(NetworkAnswer::Hold);

    const auto rewarded = ShowRewarded("more_live_ads");
    const auto interstitial = ShowInterstitial("fail_ads");
    Tool().CallStatic("launchBillingFlow", std::string("com.iap.special"));
    bool available = false;
    int checks = 0;
    class DependencyListener : public JavaProxy {
    public:
        explicit DependencyListener(std::function<void(bool)> heard)
            : JavaProxy(std::string(HostNames::kDependencyListener)) {
            // The second argument is not used, but the method must accept both that the Java call
            // passes.
            Implement("onChecked", [heard](bool available, std::string) { heard(available); });
        }
    };
    JavaClass(std::string(HostNames::kCrashReports))
        .CallStatic("checkDependencies", std::make_shared<DependencyListener>([&](bool answer) {
                        available = answer;
                        // Counted apart from the answer, as available starts out false and could
                        // not tell a "no" from silence.
                        ++checks;
                    }));
    // Ten seconds pass, and still none of the four has been answered.
    run.Run(10);
    EXPECT_TRUE(rewarded->closes.empty());
    EXPECT_TRUE(interstitial->closes.empty());
    EXPECT_TRUE(receiver->granted.empty());
    EXPECT_EQ(checks, 0);

    control.DeliverHeld();
    // The answers are given two frames to arrive after their release.
    run.Frame();
    run.Frame();
    ASSERT_EQ(rewarded->closes.size(), 1U);
    // What was held comes as the good outcome: the full reward, an advertisement that was shown,
    // the product granted and the check passed.
    EXPECT_EQ(rewarded->closes[0].rewardCount, DesktopHost::kRewardCount);
    ASSERT_EQ(interstitial->closes.size(), 1U);
    EXPECT_TRUE(interstitial->closes[0].fromAd);
    EXPECT_THAT(receiver->granted, ElementsAre("com.iap.special"));
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(available);

    // More time brings no second close, and nothing is left waiting.
    run.Run(3);
    EXPECT_EQ(rewarded->closes.size(), 1U) << "a delivered answer comes once";
    EXPECT_TRUE(control.IsIdle());
}

TEST(DesktopHost, AnswersTheNetworkTimeAsTheOutsideIsSetTo) {
    HostRun run;
    HostControl& control = run.host->Control();
    run.Frame();
    EXPECT_EQ(Tool().CallStatic<std::int64_t>("getNetTimeStamp"), run.clock.UnixMilliseconds());

    control.SetNetwork(NetworkAnswer::Hold);
    // Asked under Hold, this reading is the one that must come back unchanged, although the wall
    // clock moves on by two seconds and then five hours.
    const std::int64_t held = Tool().CallStatic<std::int64_t>("getNetTimeStamp");
    run.Run(2);
    run.clock.ShiftWallClock(std::chrono::hours(5));
    EXPECT_EQ(Tool().CallStatic<std::int64_t>("getNetTimeStamp"), held)
        << "a held network time stands still";
    control.DeliverHeld();
    run.Frame();
    // Once released, the time jumps to the present and does not run on from the held value.
    EXPECT_EQ(Tool().CallStatic<std::int64_t>("getNetTimeStamp"), run.clock.UnixMilliseconds());

    control.SetNetwork(NetworkAnswer::Fail);
    // A failed request is answered with 0 and not with an exception.
    EXPECT_EQ(Tool().CallStatic<std::int64_t>("getNetTimeStamp"), 0);
}

TEST(DesktopHost, ReportsTheDeviceAndTheInstallAsAPhoneWould) {
    // Each setting is one "key=value" text, and the value may itself be JSON, which comes back
    // unchanged.
    HostRun run({"host.lang=ko-KR", "host.country=KR", "host.levelConfig={\"levels\":[]}"});
    const auto id = BaseTool().CallStatic<std::string>("mobileId");
    // The id is sixteen lower-case hexadecimal digits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
    EXPECT_GE(BaseTool().CallStatic<int>("appVersion"), 16) << "below 16, lives never run out";
    // On a first install the raw version equals the current one; they part only after an update,
    // as the restart below shows.
    EXPECT_EQ(BaseTool().CallStatic<int>("appRawVersion"),
              BaseTool().CallStatic<int>("appVersion"));
    EXPECT_EQ(BaseTool().CallStatic<std::string>("appVersionName"), "1.0.43");
    EXPECT_EQ(BaseTool().CallStatic<std::string>("lang"), "ko-KR");
    EXPECT_EQ(BaseTool().CallStatic<std::string>("country"), "KR");
    EXPECT_FALSE(BaseTool().CallStatic<bool>("isDebug")) << "a release build unless set";
    EXPECT_EQ(BaseTool().CallStatic<std::string>("mediaSource"), "");
    EXPECT_EQ(BaseTool().CallStatic<int>("installDays"), 0);
    EXPECT_EQ(Tool().CallStatic<std::string>("levelConfig"), "{\"levels\":[]}");

    // 73 hours are three full days and one hour, which counts as 3.
    run.clock.ShiftWallClock(std::chrono::hours(24 * 3 + 1));
    run.Frame();
    EXPECT_EQ(BaseTool().CallStatic<int>("installDays"), 3);

    // Version 43 was installed first, so the raw version stays at 43 while the current one becomes
    // 50.
    run.Restart({"host.appVersion=50", "host.debug=true"});
    EXPECT_EQ(BaseTool().CallStatic<std::string>("mobileId"), id) << "the id is made once";
    EXPECT_EQ(BaseTool().CallStatic<int>("appVersion"), 50);
    EXPECT_EQ(BaseTool().CallStatic<int>("appRawVersion"), 43) << "the version first installed";
    EXPECT_TRUE(BaseTool().CallStatic<bool>("isDebug"));
}

TEST(DesktopHost, ReportsTheDesktopsLanguageAndCountryUnlessSettingsNameThem) {
    // Set before the run is built, so that the host finds it. The text is split into language and
    // country: "id" becomes "in", Java's older code for Indonesian, and the country is reported in
    // lower case.
    setenv("LC_ALL", "id_ID.UTF-8", 1);
    HostRun run;
    EXPECT_EQ(BaseTool().CallStatic<std::string>("lang"), "in");
    EXPECT_EQ(BaseTool().CallStatic<std::string>("country"), "id");
    // Only the language is named here, so the country still comes from the desktop. A name from
    // the settings is passed on as it is spelt.
    run.Restart({"host.lang=Portugunese"});
    EXPECT_EQ(BaseTool().CallStatic<std::string>("lang"), "Portugunese");
    EXPECT_EQ(BaseTool().CallStatic<std::string>("country"), "id");
}

TEST(DesktopHost, RecordsWhatTheGameAskedWithTheArgumentsInJavasOrder) {
    HostRun run;
    BaseTool().CallStatic("statEvent", std::string("level_playtime"), std::string("success"),
                          std::string("95"), std::string("12"));
    // Absent arguments are recorded as null, so the others keep their places.
    BaseTool().CallStatic("statEvent", std::string("show_loading"), nullptr, nullptr, nullptr);
    Tool().CallStatic("showBannerAds", std::string("PlayGame"));
    ShowRewarded("cachout_ads");
    // Not a call to a Java class, yet it goes into the same record, in its turn.
    OpenLink("https://example.com/privacy");

    std::vector<std::string> calls;
    for (const HostCall& call : run.host->Control().TakeCalls()) calls.push_back(call.ToJson());
    // A listener cannot be written out as a value, so the name of its interface stands for it.
    EXPECT_THAT(
        calls,
        ElementsAre(
            R"({"method":"statEvent","args":["level_playtime","success","95","12"]})",
            R"({"method":"statEvent","args":["show_loading",null,null,null]})",
            R"({"method":"showBannerAds","args":["PlayGame"]})",
            R"({"method":"showRewardAD","args":[true,"cachout_ads",)"
            R"("com.brosken.dunmarrowfell.quibbleton.base.ad.common.adListener.RewardAdCloseListener"]})",
            R"({"method":"openLink","args":["https://example.com/privacy"]})"));
    EXPECT_TRUE(run.host->Control().TakeCalls().empty()) << "each call is read once";
}

TEST(DesktopHost, RefusesAListenerOfAnotherInterfaceAsJavaWould) {
    HostRun run;
    // A listener for interstitials is given to the rewarded call. The call itself returns
    // normally, but no advertisement is started, so nothing is pending either.
    const auto wrong = std::make_shared<CountingListener>(HostNames::kAdCloseListener, false);
    Tool().CallStatic("showRewardAD", true, std::string("timeUp_ads"), wrong);
    run.Run(2);
    EXPECT_TRUE(wrong->closes.empty());
    EXPECT_TRUE(run.host->Control().IsIdle());
}

TEST(DesktopHost, AnswersWhetherTheScreenHasANotchFromItsInset) {
    // With no inset set there is no notch; an inset of 80 at the top makes one.
    HostRun plain;
    const JavaClass notch{std::string(HostNames::kNotchHelper)};
    EXPECT_FALSE(notch.CallStatic<bool>("hasNotch"));
    plain.Restart({"screen.safe_inset_top=80"});
    EXPECT_TRUE(notch.CallStatic<bool>("hasNotch"));
}

TEST(DesktopHost, CarriesOnWithoutAServiceWhenThePlayersFolderCannotBeWritten) {
    TemporaryFolder root;
    const std::filesystem::path blocked = root.Path() / "blocked";
    // A file takes the place of the folder, so nothing can be created below that path.
    WriteWholeFile(blocked, "a file where the folder should be");
    const std::filesystem::path data = FindDataFolder();
    Settings settings = Settings::Defaults(data);
    // The host takes the settings by reference and empties the service's address in them.
    const DesktopHost host(settings, blocked);
    EXPECT_EQ(host.Ranking(), nullptr);
    EXPECT_EQ(settings.Text("ranking.url"), "") << "the game finds no service";

    // Built before the engine, because the settings are moved into the engine two lines further
    // down.
    DesktopHost attached(settings, blocked);
    SteppedClock clock;
    Engine engine(EngineSetup{data, blocked, std::move(settings), 1}, clock);
    // Attached once the engine stands; the calls that follow are answered by this host.
    attached.Attach();
    // The id cannot be stored here, yet it still has its full sixteen digits.
    EXPECT_EQ(BaseTool().CallStatic<std::string>("mobileId").size(), 16U)
        << "the install lasts this run";
}

}  // namespace
}  // namespace plume
