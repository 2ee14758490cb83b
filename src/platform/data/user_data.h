#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plume {

/// The user's switches and account facts as they stand in memory; never stored, so each start
/// begins with these values. The audio service reads the two sound switches.
struct UserData {
    /// 1: sounds play at full volume; 0: muted.
    std::int32_t TonesIsOn = 1;
    /// 0 would stop the music at start.
    std::int32_t BgMusicIsOn = 1;
    std::string UserID;
    std::string IdToken;
    std::string UserName;
    std::string JPushId;
    std::string bookNickName;
    std::int32_t KeyNum = 0;
    std::int32_t DiamondNum = 0;
    std::int32_t CurSelectBookID = 0;
    std::int32_t IsFirstEnter = 0;
    std::int32_t IsFirstLogin = 0;
    std::int32_t IsSelectFirstBook = 0;
    std::int32_t IsStartReadBook = 0;
    std::int32_t PlatformType = 0;
    std::int32_t TicketNum = 0;
    std::vector<std::int32_t> bookList;
};

/// The account's simulated server data; it has nothing yet.
struct SimulationUserData {};

}  // namespace plume
