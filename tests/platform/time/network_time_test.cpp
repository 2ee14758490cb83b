/*
 * Checks durations measured from a start kept in the preferences, the text for minutes and
 * seconds, the day of the week, and a callback that is kept until told. The fixture registers a
 * Java method that hands out its field `now`, so a test moves the network clock by changing that
 * field. Two tests set the TZ variable, which belongs to the whole process, and call tzset so that
 * the C library takes the change up.
 */
#include "platform/time/network_time.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/storage/preferences.h"
#include "framework/log_capture.h"
#include "platform/host/ads_bridge.h"
#include "platform/time/day_of_week.h"
#include "platform/time/time_out_callback.h"
#include "support/test_engine.h"

namespace plume {
namespace {

constexpr std::string_view kKey = "Add_Countdown_startTime";
/// 2026-03-29 00:30 UTC: half an hour before Central Europe moves its clocks forward.
constexpr std::int64_t kBeforeTheChange = 1'774'744'200'000;

/// The host's network clock, set by the test.
class NetworkTimeTest : public ::testing::Test {
protected:
    NetworkTimeTest() {
        // The lambda reads the field at each call, so a change to it shows in the next reading.
        JavaBridge::Instance().Register(std::string(RadirAza::kJavaClass), "getNetTimeStamp",
                                        [this] { return now; });
    }

    TestEngine engine;
    TimeUtile time;
    std::int64_t now = kBeforeTheChange;
};

TEST_F(NetworkTimeTest, MeasuresFromTheStoredStart) {
    time.SetStartTime(kKey, 0);
    EXPECT_EQ(Prefs::GetString(kKey), "1774744200000");
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 0);

    // The second argument is the number of seconds already gone: the start is stored as 90 seconds
    // before now.
    time.SetStartTime(kKey, 90);
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 90);
    // 90 s and 1.999 s make 91.999 s, which reads as 91.
    now += 1'999;
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 91) << "fractions are dropped";

    time.SetStartTime(kKey, 0);
    // The start now lies 100 s in the future, and the result is the size of the gap, not -100.
    now -= 100'000;
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 100) << "a clock that went back";
}

TEST_F(NetworkTimeTest, ADaylightSavingChangeBetweenTheReadingsChangesNoDuration) {
    const char* zone = std::getenv("TZ");
    // Copied, because the pointer from getenv may not survive the setenv below.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    time.SetStartTime(kKey, 0);
    // Local time goes from 01:30 to 04:30 because the clocks skip an hour at 01:00 UTC. A
    // difference of local times would give three hours, and only two have passed.
    now += 2 * 3600 * 1000;
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 2 * 3600);

    if (zone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(NetworkTimeTest, AKeyWithoutANumberReadsAsNow) {
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime("never_written")), 0);
    // Leading digits are not enough: read as 12, this would be a start in 1970 and give a huge
    // duration.
    Prefs::SetString(kKey, "12ab");
    EXPECT_EQ(time.GetHadGoTime(time.GetStartTime(kKey)), 0);
}

TEST(MinutesAndSeconds, AreWrittenWithTwoDigitsAtLeast) {
    // Negative input gives zero, and minutes never roll over into hours: 6005 is 100 times 60 plus
    // 5.
    const std::pair<int, const char*> cases[] = {
        {-1, "00:00"},  {0, "00:00"},   {5, "00:05"},    {59, "00:59"},
        {599, "09:59"}, {600, "10:00"}, {3600, "60:00"}, {6005, "100:05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtile::GetMMSSString(seconds), text);
}

TEST(DayOfWeek, StartsOnMondayAndEndsOnSunday) {
    // With UTC as the local zone, the midnights below fall on the same date locally. West of
    // Greenwich they would still belong to the day before.
    setenv("TZ", "UTC0", 1);
    tzset();
    using std::chrono::sys_days;
    const auto day = [](std::chrono::year_month_day date) {
        return DateTimeExtension::GetDayOfWeek(
            std::chrono::time_point_cast<std::chrono::milliseconds>(sys_days(date)));
    };
    using namespace std::chrono;
    EXPECT_EQ(day(2026y / December / 27), enOrvelDayOfWeek::enSunday);
    EXPECT_EQ(day(2026y / December / 28), enOrvelDayOfWeek::enMonday);
    EXPECT_EQ(day(2026y / January / 3), enOrvelDayOfWeek::enSaturday);
    unsetenv("TZ");
    tzset();
}

TEST(TimeOut, RunsTheKeptCallbackWhenTold) {
    TestEngine engine;
    LogCapture log;
    int calls = 0;
    TimeOutDealwith timeOut;
    // Handing the callback over does not run it; only TimeFinish does, and no frame passes in
    // between.
    timeOut.TimeDealWith(nullptr, {kNoOwner, [&] { ++calls; }}, 5);
    EXPECT_EQ(calls, 0);
    timeOut.TimeFinish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("超时了===="), 1);
}

}  // namespace
}  // namespace plume
