#include "framework/utilities/calendar.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace plume {
namespace {

namespace C = Utility;

std::string Full(C::DateTime time) {
    return C::DateTimeFormatString(time, C::enDTFormate::FULL);
}

TEST(Calendar, ConvertsBetweenUnixSecondsAndUtcPlusEight) {
    EXPECT_EQ(Full(C::ToUtcTime2Local(0)), "1970-01-01 08:00:00");
    EXPECT_EQ(Full(C::ToUtcTime(86400)), "1970-01-02 00:00:00");
    EXPECT_EQ(C::ToUtcSeconds(C::MakeDateTime(1970, 1, 1, 8)), 0U);
    EXPECT_EQ(C::ToUtcSeconds(C::MakeDateTime(1970, 1, 1, 8, 0, 1)), 1U);
    EXPECT_EQ(C::ToUtcSeconds(C::MakeDateTime(1969, 12, 31, 23)), 0U);
    EXPECT_EQ(C::GetLocalTimeFormattedStrToUtc("19700102000000"), 57600U);
    EXPECT_EQ(C::GetZeroBaseSecond(0), -28800);
    EXPECT_EQ(C::GetNewDayDeltaSec(0), 57600U);
    EXPECT_EQ(C::GetUtcToLocalTimeStringFormat(0, "%Y/%m/%d %H.%M"), "1970/01/01 08.00");
    EXPECT_EQ(Full(C::ToUtcTime2Local(0, 1500)), "1970-01-01 08:00:01");
    // The tick count that byte buffers store, from 0001-01-01.
    EXPECT_EQ(C::TicksOf(C::ToUtcTime(0)), 621355968000000000);
}

TEST(Calendar, ReadsDateNumbersAndRefusesImpossibleDates) {
    EXPECT_EQ(Full(C::ULongToDateTime(20261229105030)), "2026-12-29 10:50:30");
    const C::DateTime fallback = C::MakeDateTime(2000, 1, 1);
    EXPECT_EQ(C::StringToDateTime("20240229235959", fallback),
              C::MakeDateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(C::StringToDateTime("soon", fallback), fallback);
    EXPECT_EQ(C::StringToDateTime("", fallback), fallback);
    EXPECT_EQ(Full(C::SecondsToDateTime(2026, 3, 4, 3661)), "2026-03-04 01:01:01");
    EXPECT_EQ(C::GetSecondsFromHourMinuteSecond(12345), 1U * 3600 + 23 * 60 + 45);
    for (const auto* bad :
         {"20230229000000", "2026130100000", "2026x229000000", "20261232000000"}) {
        EXPECT_THROW(C::GetLocalTimeFormattedStrToUtc(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(C::ULongToDateTime(20261229246000), std::invalid_argument);
    EXPECT_THROW(C::SecondsToDateTime(2026, 2, 30, 0), std::invalid_argument);
}

TEST(Calendar, DaysAndWeeksFollowTheUtcPlusEightWallClock) {
    // 2026-12-27 is a Sunday; times below are Unix seconds of UTC+8 wall-clock times.
    const auto at = [](int day, int hour) {
        return static_cast<std::int64_t>(C::ToUtcSeconds(C::MakeDateTime(2026, 12, day, hour)));
    };
    EXPECT_FALSE(C::IsSameWeek(at(27, 23), at(28, 1))) << "Sunday night and Monday morning";
    EXPECT_FALSE(C::IsSameWeek(C::MakeDateTime(2026, 12, 27), C::MakeDateTime(2026, 12, 28)));
    const auto nextSunday =
        static_cast<std::int64_t>(C::ToUtcSeconds(C::MakeDateTime(2027, 1, 3, 23)));
    EXPECT_TRUE(C::IsSameWeek(at(28, 1), nextSunday)) << "Monday to Sunday";
    EXPECT_TRUE(C::IsSameWeek(at(29, 12), at(28, 1))) << "in either order";
    EXPECT_FALSE(C::IsSameWeek(at(21, 12), at(28, 12)));
    EXPECT_TRUE(C::IsSameDay(at(29, 0), at(29, 23)));
    EXPECT_FALSE(C::IsSameDay(at(29, 23), at(30, 0)));
    EXPECT_TRUE(C::IsOverOneDay(86400));
    EXPECT_FALSE(C::IsOverOneDay(86399));
}

TEST(Calendar, WritesDurationsAndDates) {
    EXPECT_EQ(C::SecondsToTimeTextAuto(90000), "1天1小时");
    EXPECT_EQ(C::SecondsToTimeTextAuto(3605), "01:00:05");
    EXPECT_EQ(C::SecondsToTimeText(90000), "25:00:00");
    EXPECT_EQ(C::GetTimeSpanFormatString(3605), "01:00:05");
    EXPECT_EQ(C::GetTimeSpanFormatString(36000 + 610), "10:10:10");
    const C::DateTime time = C::MakeDateTime(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(C::DateTimeFormatString(time, C::enDTFormate::DATE), "2026-01-02");
    EXPECT_EQ(C::DateTimeFormatString(time, C::enDTFormate::TIME), "03:04:05");
    EXPECT_EQ(Full(time), "2026-01-02 03:04:05");
}

TEST(Calendar, TextsComeFromTheTextTableOrStandForThemselves) {
    EXPECT_EQ(C::GetTimeSpanFormatString(90000), "1Common_Day1Common_Hour");
    EXPECT_EQ(C::GetTimeBeforString(0, 57599), "Time_Today");
    C::calendarTextSource = [](std::string_view key) -> std::string {
        if (key == "Common_Day") return "d ";
        if (key == "Common_Hour") return "h";
        if (key == "Time_DayBefore") return "{0} days ago";
        return std::string(key);
    };
    EXPECT_EQ(C::GetTimeSpanFormatString(2 * 86400 + 7200), "2d 2h");
    EXPECT_EQ(C::GetTimeBeforString(0, 57600), "1 days ago") << "midnight of UTC+8 has passed";
    EXPECT_EQ(C::GetTimeBeforString(0, 3 * 86400), "3 days ago");
    C::calendarTextSource = nullptr;
}

}  // namespace
}  // namespace plume
