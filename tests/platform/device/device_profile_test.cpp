/*
 * Checks how the device profile is put together when it is constructed: from the host's answers
 * over the Java bridge, from entries in the preferences, and from both together. The fixture
 * registers the host's answers first, and each test then builds profiles and compares their
 * fields. Building a profile also has side effects, which are tested too: it stores the first
 * version seen, writes the values to the log and sets the global debug flag.
 */
#include "platform/device/device_profile.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/storage/preferences.h"
#include "framework/core/game_flags.h"
#include "framework/log_capture.h"
#include "platform/host/analytics_bridge.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// A host that reports a release build of a given version, from the United States.
class DeviceProfileTest : public ::testing::Test {
protected:
    DeviceProfileTest() {
        JavaBridge& bridge = JavaBridge::Instance();
        const std::string tool(DirarOdidIze::kJavaClass);
        // The answer is read from the member at the time of the call, so a test can change the
        // version between two profiles.
        bridge.Register(tool, "appVersion", [this] { return version; });
        bridge.Register(tool, "mobileId", [] { return std::string("host-device"); });
        bridge.Register(tool, "country", [] { return std::string("US"); });
        bridge.Register(tool, "isDebug", [] { return false; });
        // No test here looks at these values, so one placeholder answers for them all.
        for (const char* text :
             {"appVersionName", "mediaSource", "adCampaign", "adGroup", "adSet", "lang"})
            bridge.Register(tool, text, [] { return std::string("x"); });
        bridge.Register(tool, "installDays", [] { return 4; });
    }
    // A profile built on this host turns the global flag off, so it is turned on again for the
    // tests that follow.
    ~DeviceProfileTest() override { GameFlags::isDebug = true; }

    TestEngine engine;
    int version = 7;
};

TEST_F(DeviceProfileTest, KeepsTheFirstVersionEverSeen) {
    const Utile first;
    EXPECT_EQ(first.appVersion, 7);
    EXPECT_EQ(first.appRawVersion, 7);
    EXPECT_EQ(Prefs::GetInt("FistGetAppVersion"), 7);

    // The stored 7 wins over the host's 9 for appRawVersion, while appVersion follows the host.
    // The second profile therefore has to be built on the same preferences as the first.
    version = 9;
    const Utile later;
    EXPECT_EQ(later.appVersion, 9);
    EXPECT_EQ(later.appRawVersion, 7);
}

TEST_F(DeviceProfileTest, ReadsTheHostAndTheStoredEntries) {
    const Utile fresh;
    EXPECT_EQ(fresh.mobileId, "host-device");
    // The host says "US"; the profile keeps country codes in lower case.
    EXPECT_EQ(fresh.country, "us");
    EXPECT_EQ(fresh.userId, 0);
    EXPECT_EQ(fresh.installDays, 4);
    EXPECT_EQ(fresh.screenInch, 0);
    EXPECT_EQ(fresh.screenWH, "");
    EXPECT_EQ(fresh.dpi, 0);
    EXPECT_FALSE(fresh.isUpgradeUser);

    // A stored device id takes precedence over the host's, and a stored user id replaces the 0
    // that a fresh profile has.
    Prefs::SetString("mobileId", "stored-device");
    Prefs::SetInt("userId", 31);
    const Utile stored;
    EXPECT_EQ(stored.mobileId, "stored-device");
    EXPECT_EQ(stored.userId, 31);
}

TEST_F(DeviceProfileTest, LogsEveryValueButTheTokenThenLearnsTheBuild) {
    Prefs::SetString("userToken", "s3cret-token");
    LogCapture log;
    const Utile profile;
    EXPECT_EQ(profile.userToken, "s3cret-token");
    // The label is logged without its value, so the line can be found but the token cannot.
    EXPECT_EQ(log.Count("s3cret"), 0);
    EXPECT_EQ(log.Count("userToken:"), 1);
    EXPECT_EQ(log.Count("用户所在国家：us"), 1);
    EXPECT_EQ(log.Count("用户的网络类型是："), 1) << "written before the release build silences it";
    EXPECT_FALSE(GameFlags::isDebug);
}

TEST(HardwareAddress, IsWrittenInPairs) {
    EXPECT_EQ(JoinAddressPairs("0A1B2C3D4E5F"), "0A:1B:2C:3D:4E:5F");
    // Only whole pairs are written: of five digits the last has no partner and is dropped, which
    // leaves "0A:1B".
    EXPECT_EQ(JoinAddressPairs("0A1B2"), "0A:1B");
    EXPECT_EQ(JoinAddressPairs(""), "");
}

}  // namespace
}  // namespace plume
