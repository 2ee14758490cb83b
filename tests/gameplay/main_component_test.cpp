/*
 * Checks the one-second click lock of Main and its reports of minutes played, with time driven by
 * a TestEngine. The fixture registers itself as the Java method statEvent and keeps the count sent
 * with every start_time event. The minutes already reported are kept in Prefs, so a test can begin
 * near the last one.
 */
#include "gameplay/main_component.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "platform/host/analytics_bridge.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

class MainComponent : public ::testing::Test {
protected:
    MainComponent() {
        JavaBridge::Instance().Register(
            std::string(DirarOdidIze::kJavaClass), "statEvent",
            [this](std::optional<std::string> event, std::optional<std::string>,
                   std::optional<std::string> count, std::optional<std::string>) {
                // A missing count is kept as "null", so it shows up in the comparison instead of
                // being lost.
                if (event == "start_time") reports.push_back(count.value_or("null"));
            });
    }

    void Start() { Node::Create("Main")->AddComponent<Main>(); }
    /// Game seconds in steps of 100 ms.
    void Play(int seconds) { engine.Frames(seconds * 10, 100ms); }

    TestEngine engine;
    std::vector<std::string> reports;
};

TEST_F(MainComponent, AnAcceptedClickLocksTheButtonsForOneSecond) {
    Start();
    ASSERT_TRUE(Main::TakeClickLock());
    EXPECT_FALSE(Main::TakeClickLock());
    engine.Frames(9, 100ms);
    EXPECT_FALSE(Main::TakeClickLock()) << "still inside the second";
    // Eleven steps of 100 ms make 1.1 seconds since the accepted click.
    engine.Frames(2, 100ms);
    EXPECT_TRUE(Main::TakeClickLock());
}

TEST_F(MainComponent, ReportsEachMinuteUpToTheHundredAndTwentiethAcrossRuns) {
    // With 119 minutes stored, one report is left. It comes between 59 and 61 seconds, and two
    // more minutes add nothing.
    Prefs::SetInt(Main::kReportKey, 119);
    Start();
    Play(59);
    EXPECT_TRUE(reports.empty());
    Play(2);
    EXPECT_EQ(reports, std::vector<std::string>{"120"});
    Play(120);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Prefs::GetInt(Main::kReportKey), 120);
}

TEST_F(MainComponent, SchedulesNothingOnceTheReportsAreDone) {
    Prefs::SetInt(Main::kReportKey, 120);
    Start();
    Play(61);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace plume
