/*
 * Checks the player's stored numbers from three sides: the manager's getter, the raw preference
 * under its key, and the notes left by whoever is told of a change. The fixture hands the shared
 * manager a lives manager that takes notes and subscribes to four messages. Both write to one
 * list, so a test can compare the order as well as the content. A test calls a setter, then
 * compares the list with what it expects.
 */
#include "gameplay/player/player_data.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// Notes what the lives manager is told, in the order of the events around it.
class NotedLives final : public StrengthListener {
public:
    explicit NotedLives(std::vector<std::string>& notes) : m_notes(notes) {}
    void StrengthValueChange(int strength) override {
        m_notes.push_back("lives " + std::to_string(strength));
    }
    void IllimitedAllTimeChange() override { m_notes.push_back("unlimited"); }
    void Check(Ref<Node>) override {}
    void CheckCountdown() override {}
    void ShowType() override {}
    void OnClose() override {}

private:
    // A reference to the fixture's list, so this object must be gone before that list is.
    std::vector<std::string>& m_notes;
};

class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() {
        data.strengthMgr = std::make_unique<NotedLives>(notes);
        for (const std::string_view name :
             {KeyName::AddGoldeChanger, KeyName::StarChanger, KeyName::ToIllimitedTime,
              KeyName::Tips_Revoke_OutOfOrder_Changer}) {
            // The listener is kept along with its name because removal asks for the same pair
            // again.
            const EventDispatcher::Listener listener{
                kNoOwner, [this, name](const Notification& event) {
                    std::string note(name);
                    // A message without data is noted by its bare name; one with data must carry
                    // an int, as any_cast throws on another type.
                    if (event.Data.has_value())
                        note += " " + std::to_string(std::any_cast<int>(event.Data));
                    notes.push_back(note);
                }};
            EventDispatcher::AddMessageListener(name, listener);
            listeners.emplace_back(name, listener);
        }
    }
    ~PlayerDataTest() override {
        // These listeners hold the fixture's address, so they leave the dispatcher while the notes
        // still exist.
        for (const auto& [name, listener] : listeners)
            EventDispatcher::RemoveMessageListener(name, listener);
        data.strengthMgr.reset();
    }

    // Declared first, so the engine stands before the manager is fetched and is the last member to
    // go.
    TestEngine engine;
    PlayerDataManger& data = PlayerDataManger::Instance();
    std::vector<std::string> notes;
    std::vector<std::pair<std::string_view, EventDispatcher::Listener>> listeners;
};

TEST_F(PlayerDataTest, AFreshInstallIsAtLevelOneWithNothingAndEverythingSwitchedOn) {
    EXPECT_EQ(data.GameLevel(), 1);
    // The first level is found in the preferences too, not just answered by the getter.
    EXPECT_EQ(Prefs::GetInt(KeyName::gameLevel), 1);
    for (const int value : {data.GameGold(), data.Star(), data.TaskStar(), data.SoundOnOff(),
                            data.MusicOnOff(), data.DongOnOff(), data.TipsNumber(),
                            data.RevokeNumber(), data.FreezeNumber(), data.OutOfOrderNumber()})
        EXPECT_EQ(value, 0);
}

TEST_F(PlayerDataTest, EachSetterStoresAtOnceAndAnnouncesOnlyWhatItShould) {
    // Setter and getter share a name; the types of these two member pointers pick the right
    // overload.
    struct Case {
        void (PlayerDataManger::*set)(int);
        int (PlayerDataManger::*get)() const;
        std::string_view key;
        std::vector<std::string> announced;
    };
    // The four booster counts share one message and are told apart by its number, 1 to 4. An empty
    // list means that the setter must stay silent.
    const Case cases[] = {
        {&PlayerDataManger::GameLevel, &PlayerDataManger::GameLevel, KeyName::gameLevel, {}},
        {&PlayerDataManger::GameGold,
         &PlayerDataManger::GameGold,
         KeyName::GoldNumber,
         {"AddGoldeChanger"}},
        {&PlayerDataManger::Star, &PlayerDataManger::Star, KeyName::StarNumber, {"StarChanger"}},
        {&PlayerDataManger::TaskStar, &PlayerDataManger::TaskStar, KeyName::TaskStarNum, {}},
        {&PlayerDataManger::SoundOnOff, &PlayerDataManger::SoundOnOff, KeyName::SoundOnOff, {}},
        {&PlayerDataManger::MusicOnOff, &PlayerDataManger::MusicOnOff, KeyName::MusicOnOff, {}},
        {&PlayerDataManger::DongOnOff, &PlayerDataManger::DongOnOff, KeyName::DongOnOff, {}},
        {&PlayerDataManger::TipsNumber,
         &PlayerDataManger::TipsNumber,
         KeyName::TipsNumber,
         {"Tips_Revoke_OutOfOrder_Changer 1"}},
        {&PlayerDataManger::RevokeNumber,
         &PlayerDataManger::RevokeNumber,
         KeyName::RevokeNumber,
         {"Tips_Revoke_OutOfOrder_Changer 2"}},
        {&PlayerDataManger::FreezeNumber,
         &PlayerDataManger::FreezeNumber,
         KeyName::FreezeNumber,
         {"Tips_Revoke_OutOfOrder_Changer 3"}},
        {&PlayerDataManger::OutOfOrderNumber,
         &PlayerDataManger::OutOfOrderNumber,
         KeyName::OutOfOrderNumber,
         {"Tips_Revoke_OutOfOrder_Changer 4"}},
    };
    for (const Case& c : cases) {
        notes.clear();
        // 7 differs from the fresh values 0 and 1, so a setter that stored nothing would show.
        std::invoke(c.set, data, 7);
        EXPECT_EQ(Prefs::GetInt(c.key), 7) << c.key;
        EXPECT_EQ(std::invoke(c.get, data), 7) << c.key;
        EXPECT_EQ(notes, c.announced) << c.key;
    }
    // Announced also when the count stays as it was.
    notes.clear();
    data.TipsNumber(7);
    EXPECT_EQ(notes, std::vector<std::string>{"Tips_Revoke_OutOfOrder_Changer 1"});
}

TEST_F(PlayerDataTest, ListenersReadTheNewValue) {
    int heard = -1;
    const EventDispatcher::Listener listener{
        kNoOwner, [&](const Notification&) { heard = PlayerDataManger::Instance().GameGold(); }};
    // The listener reads the gold inside the callback. Were the message sent before the value was
    // stored, it would hear 0 and not 250.
    EventDispatcher::AddMessageListener(KeyName::AddGoldeChanger, listener);
    data.GameGold(250);
    // The listener writes to a local variable, so it must be removed before the test returns.
    EventDispatcher::RemoveMessageListener(KeyName::AddGoldeChanger, listener);
    EXPECT_EQ(heard, 250);
}

TEST_F(PlayerDataTest, LivesAreNeverStoredBelowZeroAndTheManagerHearsOfEachChange) {
    // The manager is told the value after the limit is applied: -3 is stored as 0 and noted as
    // "lives 0".
    data.Strength(-3);
    EXPECT_EQ(Prefs::GetInt(KeyName::Strength), 0);
    data.Strength(4);
    EXPECT_EQ(data.Strength(), 4);
    EXPECT_EQ(notes, (std::vector<std::string>{"lives 0", "lives 4"}));
}

TEST_F(PlayerDataTest, OnlyAPeriodOfUnlimitedLivesAboveZeroStartsOne) {
    // Written past the setter, so no note arises. The setter must then replace 900 by 0 without a
    // word.
    Prefs::SetInt(KeyName::Illimited_All_Time, 900);
    data.IllimitedAllTime(0);
    EXPECT_EQ(Prefs::GetInt(KeyName::Illimited_All_Time), 0);
    EXPECT_TRUE(notes.empty());
    data.IllimitedAllTime(600);
    EXPECT_EQ(data.IllimitedAllTime(), 600);
    // The lives manager hears of the period before the message goes out.
    EXPECT_EQ(notes, (std::vector<std::string>{"unlimited", "ToIllimitedTime"}));
}

TEST_F(PlayerDataTest, TheFlagsOfLowerFloorsAreTheSameFlags) {
    PlayerDataManger::isDebug = false;
    EXPECT_FALSE(GameFlags::isDebug);
    GameFlags::isDebug = true;
    EXPECT_TRUE(PlayerDataManger::isDebug);
    EXPECT_FALSE(PlayerDataManger::VantorBuild);
}

}  // namespace
}  // namespace plume
