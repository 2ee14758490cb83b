/*
 * Checks the starting state of the game's data singletons and plain records, and how the server
 * clock moves once it has been seeded. The test engine steps time by hand, so a test can let ten
 * seconds pass without waiting for them.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "platform/data/game_data_manager.h"
#include "platform/data/user_data_manager.h"
#include "platform/records/server_records.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

TEST(GameDataMgr, ItsServerClockRunsOnRealTimeFromTheDevicesClockAtStart) {
    TestEngine engine;
    GameDataMgr::CreateInstance();
    GameDataMgr& data = *GameDataMgr::Instance();
    EXPECT_EQ(data.GetCurrentUTCTime(), GameDataMgr::GetLocalUtcTimestamp());
    EXPECT_EQ(data.ServiceType, 1);
    EXPECT_EQ(data.ResourceType, 1);

    const int start = data.GetCurrentUTCTime();
    // The wall clock goes back three hours while a frame of ten seconds passes. Reading start + 10
    // shows that the server clock adds up elapsed time and does not look at the device's date
    // again.
    engine.Clock().ShiftWallClock(std::chrono::hours(-3));
    engine.Frame(10s);
    EXPECT_EQ(data.GetCurrentUTCTime(), start + 10);
    GameDataMgr::DestroyInstance();
}

TEST(UserDataManager, StartsWithSoundOnAndEveryReplyEmpty) {
    TestEngine engine;
    UserDataManager& users = UserDataManager::Instance();
    EXPECT_EQ(users.UserData().TonesIsOn, 1);
    EXPECT_EQ(users.UserData().BgMusicIsOn, 1);
    EXPECT_EQ(users.ResVersion, "");
    // Reading the id also advances it, so the order and number of these calls matter: the first
    // gives 2, the second 3.
    EXPECT_EQ(users.GetBroadcastId(), 2);
    EXPECT_EQ(users.GetBroadcastId(), 3);
    EXPECT_EQ(users.shopList.code, 0);
    EXPECT_FALSE(users.shopList.msg);
    EXPECT_FALSE(users.shopList.data);
}

TEST(ServerRecords, StartAtTheirDefaults) {
    EXPECT_TRUE(RewardShowData{}.IsInputPos);
    EXPECT_FALSE(ASObject().IsTypedObject());
    // An empty type name counts as no type, just like the default.
    EXPECT_FALSE(ASObject("").IsTypedObject());
    EXPECT_TRUE(ASObject("Book").IsTypedObject());
}

}  // namespace
}  // namespace plume
