// The lives: the first run's grant by the version the app was installed at, regeneration over
// hours of network time with and without a restart between, unlimited periods timed and for
// good, the life that a killed level costs, and the home page's widget through it all.

#include "gameplay/player/lives.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/content/template.h"
#include "engine/core/time.h"
#include "engine/java/java_bridge.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/form_names.h"
#include "ui/ui_world.h"
#include "gameplay/player/player_data.h"

namespace plume {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

/// Advances the game's timers each frame, as the framework does.
class TimerDriver final : public Component {
protected:
    void Tick() override { CTimerManager::Instance()->Update(); }
};

/// A widget as the home page has it: the count, the two fixed texts, the two countdowns and the
/// add badge with its button.
constexpr const char* kWidget = R"({ "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {} },
    "children": [ { "name": "Lives", "size": [300, 100], "children": [
        { "name": "StrengthText", "size": [60, 60], "components": { "Label": {} } },
        { "name": "IllimitedText", "size": [60, 60], "components": { "Label": {} } },
        { "name": "FullText", "size": [60, 60], "components": { "Label": {} } },
        { "name": "TimeText", "size": [100, 60], "components": { "Label": {} } },
        { "name": "IllimitedTimeText", "size": [100, 60], "components": { "Label": {} } },
        { "name": "Add", "size": [60, 60], "children": [
            { "name": "AddBtn", "size": [60, 60], "components": { "Image": {} } } ] } ] } ] })";

/// The lives manager over a host that reports the install's first version and the network's
/// time, which follows the stepped clock; the app may be sent away for hours and restarted.
class LivesWorld : public UiWorld {
public:
    explicit LivesWorld(int rawVersion = 16) {
        CTimerManager::CreateInstance();
        Node::Create("Timers")->AddComponent<TimerDriver>();
        JavaBridge& bridge = JavaBridge::Instance();
        bridge.Register(std::string(DirarOdidIze::kJavaClass), "appRawVersion",
                        [rawVersion] { return rawVersion; });
        bridge.Register(std::string(RadirAza::kJavaClass), "getNetTimeStamp",
                        [] { return Time::UnixMilliseconds(); });
        Template("Test/LivesWidget", kWidget);
        EventDispatcher::AddMessageListener(
            KeyName::AddCountdownTimeShow,
            {kNoOwner, [this](const Notification& shown) {
                 countdowns.push_back(std::any_cast<std::string>(shown.Data));
             }});
        Start();
    }
    ~LivesWorld() {
        Data().strengthMgr.reset();
        CTimerManager::DestroyInstance();
    }

    /// Starts the game: a new lives manager, as the loading state makes it.
    void Start() {
        auto made = std::make_unique<StrengthMgr>();
        lives = made.get();
        Data().strengthMgr = std::move(made);
        lives->Init();
        Frame();
    }
    /// The app is killed, lies closed for a while, and starts again.
    void Restart(std::chrono::nanoseconds away = {}) {
        Data().strengthMgr.reset();
        lives = nullptr;
        Sleep(away);
        Start();
    }

    /// The home page shows its widget.
    void ShowHome() {
        if (!widget) widget = Instantiate("Test/LivesWidget")->Require("Lives");
        lives->Check(widget);
    }
    void RunFor(std::chrono::seconds time) {
        for (int i = 0; i < time.count() * 60; ++i) Frame();
    }

    /// The seconds that a countdown label shows.
    int Countdown(std::string_view part) const {
        const std::string text = Text(part);
        const std::size_t colon = text.find(':');
        return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    }

    static PlayerDataManger& Data() { return PlayerDataManger::Instance(); }
    static StrengthType State() { return StoredStrengthType(); }
    bool Shown(std::string_view part) const { return widget->Require(part)->IsActiveSelf(); }
    std::string Text(std::string_view part) const { return widget->Require<Label>(part)->Text(); }
    /// The visible parts of the widget, in its order.
    std::string Visible() const {
        std::string parts;
        for (const char* part : {"StrengthText", "IllimitedText", "FullText", "TimeText",
                                 "IllimitedTimeText", "Add"}) {
            if (Shown(part)) parts += std::string(parts.empty() ? "" : " ") + part;
        }
        return parts;
    }

    StrengthMgr* lives = nullptr;
    Ref<Node> widget;
    std::vector<std::string> countdowns;
};

TEST(Lives, TheFirstRunGrantsByTheVersionTheAppWasInstalledAt) {
    {
        LivesWorld world(16);
        EXPECT_EQ(LivesWorld::Data().Strength(), 5);
        EXPECT_EQ(LivesWorld::State(), StrengthType::full);
        world.ShowHome();
        EXPECT_EQ(world.Visible(), "StrengthText FullText");
        EXPECT_EQ(world.Text("StrengthText"), "5");
        world.Restart();
        EXPECT_EQ(LivesWorld::Data().Strength(), 5) << "granted once";
    }
    {
        LivesWorld world(12);
        EXPECT_EQ(LivesWorld::Data().Strength(), 0);
        EXPECT_EQ(LivesWorld::State(), StrengthType::illimited);
        world.ShowHome();
        EXPECT_EQ(world.Visible(), "IllimitedText FullText");
        LivesWorld::Data().Strength(0);
        EXPECT_EQ(LivesWorld::State(), StrengthType::illimited) << "nothing regenerates";
    }
}

TEST(Lives, ALifeRegeneratesEveryHalfHourOfNetworkTimeOnTheHomePage) {
    LivesWorld world;
    world.ShowHome();
    LivesWorld::Data().Strength(3);
    EXPECT_EQ(LivesWorld::State(), StrengthType::add_Countdown);
    world.lives->CheckCountdown();
    world.lives->ShowType();
    EXPECT_EQ(world.Visible(), "StrengthText TimeText Add");
    EXPECT_EQ(world.Text("TimeText"), "30:00");

    // The timer fires a little after each second, so the last tick saw a minute gone.
    world.RunFor(seconds(61));
    EXPECT_EQ(world.Text("TimeText"), "29:00");
    EXPECT_EQ(world.countdowns.back(), "29:00") << "the more-lives popup hears it too";
    // Two hours of ticking: a life each half hour, then full, and the countdown stops.
    for (int minute = 0; minute < 120; ++minute) world.RunFor(seconds(60));
    EXPECT_EQ(LivesWorld::Data().Strength(), 5);
    EXPECT_EQ(LivesWorld::State(), StrengthType::full);
    EXPECT_EQ(world.Visible(), "StrengthText FullText");
    const std::size_t heard = world.countdowns.size();
    world.RunFor(seconds(5));
    EXPECT_EQ(world.countdowns.size(), heard);
}

TEST(Lives, TheHomePageCatchesUpOnTheTimeTheAppWasAway) {
    struct Case {
        const char* name;
        int lives;
        int livesAfter;
        StrengthType stateAfter;
        const char* countdown;
    };
    const Case cases[] = {
        {"three lives, two earned", 3, 5, StrengthType::full, nullptr},
        {"two lives, two earned", 2, 4, StrengthType::add_Countdown, "23:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LivesWorld world;
        LivesWorld::Data().Strength(c.lives);
        Prefs::SetInt(KeyName::Add_Countdown_Buy_Strength, 1);
        world.Restart(seconds(4000));
        world.ShowHome();
        EXPECT_EQ(LivesWorld::Data().Strength(), c.livesAfter);
        EXPECT_EQ(LivesWorld::State(), c.stateAfter);
        if (c.countdown) {
            EXPECT_EQ(world.Text("TimeText"), c.countdown) << "the part period carries over";
            world.Restart(seconds(1400));
            world.ShowHome();
            EXPECT_EQ(LivesWorld::Data().Strength(), c.livesAfter + 1);
        } else {
            EXPECT_EQ(Prefs::GetInt(KeyName::Add_Countdown_Buy_Strength), 0);
        }
    }
}

TEST(Lives, ATickAfterALongSleepAddsOneLifeAndStartsAnew) {
    LivesWorld world;
    LivesWorld::Data().Strength(1);
    world.ShowHome();
    world.Sleep(hours(2));
    world.RunFor(seconds(2));
    EXPECT_EQ(LivesWorld::Data().Strength(), 2);
    EXPECT_EQ(world.Text("TimeText"), "29:59");
}

TEST(Lives, ABoughtLifeWhileRegeneratingIsWorthOneMoreOnceFull) {
    LivesWorld world;
    LivesWorld::Data().Strength(6);
    StoreStrengthType(StrengthType::full);
    Prefs::SetInt(KeyName::Add_Countdown_Buy_Strength, 1);
    world.ShowHome();
    EXPECT_EQ(LivesWorld::Data().Strength(), 7) << "lives may go beyond the most";
    EXPECT_EQ(world.Text("StrengthText"), "7");
    world.ShowHome();
    EXPECT_EQ(LivesWorld::Data().Strength(), 7);
}

TEST(Lives, ATimedUnlimitedPeriodCountsDownAndGivesBackRegeneration) {
    LivesWorld world;
    world.ShowHome();
    LivesWorld::Data().Strength(3);
    world.RunFor(seconds(600));  // 10 minutes of regeneration before the period
    LivesWorld::Data().IllimitedAllTime(900);
    EXPECT_EQ(LivesWorld::State(), StrengthType::illimited_Time);
    world.lives->CheckCountdown();  // as the home page does on "ToIllimitedTime"
    EXPECT_EQ(world.Visible(), "IllimitedText IllimitedTimeText");
    EXPECT_EQ(world.Text("IllimitedTimeText"), "15:00");

    // Five more minutes bought during the period count from its start.
    world.RunFor(seconds(300));
    LivesWorld::Data().IllimitedAllTime(1200);
    world.RunFor(seconds(2));
    EXPECT_NEAR(world.Countdown("IllimitedTimeText"), 1200 - 302, 1);

    // It runs out with the home page open: the 10 + 20 minutes make a life, and the next one
    // is counted from there.
    world.RunFor(seconds(901));
    EXPECT_EQ(LivesWorld::State(), StrengthType::add_Countdown);
    EXPECT_EQ(LivesWorld::Data().Strength(), 4);
    EXPECT_EQ(LivesWorld::Data().IllimitedAllTime(), 0);
    EXPECT_EQ(world.Visible(), "StrengthText TimeText Add");
    EXPECT_NEAR(world.Countdown("TimeText"), 1800, 2);
}

TEST(Lives, AnUnlimitedPeriodThatEndedWhileAwayOnlyGivesBackTheCountdown) {
    LivesWorld world;
    LivesWorld::Data().Strength(3);
    LivesWorld::Data().IllimitedAllTime(900);
    world.Restart(hours(3));
    world.ShowHome();
    EXPECT_EQ(LivesWorld::State(), StrengthType::add_Countdown);
    EXPECT_EQ(LivesWorld::Data().Strength(), 3);
    world.RunFor(seconds(2));
    EXPECT_EQ(LivesWorld::Data().Strength(), 4) << "the first tick adds at most one life";

    // With full lives it ends in the full state.
    LivesWorld::Data().Strength(5);
    StoreStrengthType(StrengthType::full);
    LivesWorld::Data().IllimitedAllTime(60);
    world.lives->CheckCountdown();
    world.RunFor(seconds(62));
    EXPECT_EQ(LivesWorld::State(), StrengthType::full);
    EXPECT_EQ(world.Visible(), "StrengthText FullText");
}

TEST(Lives, LeavingInsideALevelCostsOneLifeOnceAndOnlyWhenLivesCount) {
    struct Case {
        StrengthType state;
        int lives;
        int livesAfter;
    };
    const Case cases[] = {
        {StrengthType::full, 5, 4},           {StrengthType::add_Countdown, 2, 1},
        {StrengthType::full, 0, 0},           {StrengthType::illimited, 3, 3},
        {StrengthType::illimited_Time, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        LivesWorld world;
        LivesWorld::Data().Strength(c.lives);
        StoreStrengthType(c.state);
        if (c.state == StrengthType::illimited_Time) LivesWorld::Data().IllimitedAllTime(3600);
        Prefs::SetInt(KeyName::OnGameQuit, 1);
        world.Restart(minutes(5));
        EXPECT_EQ(LivesWorld::Data().Strength(), c.livesAfter);
        // A start killed while loading, before the home page clears the mark, charges nothing
        // more.
        world.Restart();
        world.Restart();
        EXPECT_EQ(LivesWorld::Data().Strength(), c.livesAfter);
        EXPECT_EQ(Prefs::GetInt(KeyName::OnGameQuit), 0);
    }
    {
        LivesWorld world;
        Prefs::SetInt(KeyName::OnGameQuit, 1);
        world.Restart();
        EXPECT_EQ(LivesWorld::State(), StrengthType::add_Countdown) << "a full player regenerates";
        world.ShowHome();
        EXPECT_EQ(world.Text("TimeText"), "30:00");
    }
}

TEST(Lives, TheWidgetRestsWhileTheHomePageIsClosedAndItsButtonOpensMoreLives) {
    LivesWorld world;
    UiWorld::Template(std::string(UIFormName::Canvas_MoreLives),
                      R"({ "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {},
                           "CUIForm": {} } })");
    const auto moreLivesOpen = [&] {
        return static_cast<bool>(world.Forms().GetForm(UIFormName::Canvas_MoreLives));
    };
    LivesWorld::Data().Strength(4);
    world.ShowHome();
    world.ShowHome();
    world.lives->OnClose();
    world.RunFor(seconds(3));
    EXPECT_EQ(world.Text("TimeText"), "30:00") << "not updated while closed";
    EXPECT_EQ(world.countdowns.back(), "29:58") << "though the countdown runs on";
    world.Tap({375, 667});  // the add button, in the middle of the screen
    EXPECT_FALSE(moreLivesOpen());

    world.ShowHome();
    EXPECT_EQ(world.Text("TimeText"), "29:57") << "caught up as it shows again";
    world.Tap({375, 667});
    EXPECT_TRUE(moreLivesOpen());
}

}  // namespace
}  // namespace plume
