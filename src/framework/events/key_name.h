#pragma once

#include <string_view>

namespace plume {

/// The names of the game's stored entries, of its events and of its stored start times. Stored
/// data and listeners go by the values, three of which differ from their names.
struct KeyName {
    static constexpr std::string_view DestroySelf = "DestroySelf";                // event
    static constexpr std::string_view gameLevel = "gameLevel";                    // stored integer
    static constexpr std::string_view ProsseShow = "ProsseShow";                  // event
    static constexpr std::string_view GoldNumber = "GoldNumber";                  // stored integer
    static constexpr std::string_view StarNumber = "StarNumber";                  // stored integer
    static constexpr std::string_view GetAddTime = "GetAddTime";                  // event
    static constexpr std::string_view UnlockItemCheck = "UnlockItemCheck";        // event
    static constexpr std::string_view TipsBtnLock = "TipsBtnLock";                // stored integer
    static constexpr std::string_view RetractBtnLock = "RetractBtnLock";          // stored integer
    static constexpr std::string_view FreezeBtnLock = "FreezeBtnLock";            // stored integer
    static constexpr std::string_view OutOfOrderBtnLock = "OutOfOrderBtnLock";    // stored integer
    static constexpr std::string_view OutOfOrderFeatures = "OutOfOrderFeatures";  // event
    static constexpr std::string_view TipsAddGo = "TipsAddGo";                    // event
    static constexpr std::string_view AllScrencGo = "AllScrencGo";                // event
    static constexpr std::string_view SelfRotion = "SelfRotion";                  // event
    static constexpr std::string_view SoundOnOff = "SoundOnOff";                  // stored integer
    static constexpr std::string_view MusicOnOff = "MusicOnOff";                  // stored integer
    static constexpr std::string_view DongOnOff = "DongOnOff";                    // stored integer
    static constexpr std::string_view TipsNumber = "TipsNumber";                  // stored integer
    static constexpr std::string_view RevokeNumber = "RevokeNumber";              // stored integer
    static constexpr std::string_view FreezeNumber = "FreezeNumber";              // stored integer
    static constexpr std::string_view OutOfOrderNumber = "OutOfOrderNumber";      // stored integer
    static constexpr std::string_view Tips_Revoke_OutOfOrder_Changer =
        "Tips_Revoke_OutOfOrder_Changer";
    static constexpr std::string_view AddStart = "AddStart";                // event
    static constexpr std::string_view StarChanger = "StarChanger";          // event
    static constexpr std::string_view AddGoldAnimShow = "AddGoldAnimShow";  // event
    /// The same text as `AddGoldAnimShow`: its listeners hear that event.
    static constexpr std::string_view AddStarAnimShow = "AddGoldAnimShow";  // event
    static constexpr std::string_view Catch_Out_Watch_All_Number = "Catch_Out_Watch_All_Number";
    static constexpr std::string_view AddGoldeChanger = "AddGoldeChanger";      // event
    static constexpr std::string_view GetGifCatchOut = "GetGifCatchOut";        // event
    static constexpr std::string_view SetLayer = "SetLayer";                    // event
    static constexpr std::string_view GetTimeLaveRewart = "GetTimeLaveRewart";  // event
    static constexpr std::string_view AllItemRestLingt = "AllItemRestLingt";    // event
    static constexpr std::string_view continue_daily_free_num = "continue_daily_free_num";
    static constexpr std::string_view Shop_Watch_All_Number = "Shop_Watch_All_Number";
    static constexpr std::string_view GetBillingCallback = "GetBillingCallback";  // event
    static constexpr std::string_view IsCanRetract = "IsCanRetract";              // event
    static constexpr std::string_view LevelSuccShowInterAd = "LevelSuccShowInterAd";
    static constexpr std::string_view TaskStarNum = "TaskStarNum";                // stored integer
    static constexpr std::string_view StarTarg = "StarTarg";                      // stored integer
    static constexpr std::string_view starLevelConfig = "starLevelConfig";        // stored integer
    static constexpr std::string_view StrengthFirstCheck = "StrengthFirstCheck";  // stored integer
    static constexpr std::string_view StrengthType = "StrengthType";              // stored integer
    static constexpr std::string_view Strength = "Strength";                      // stored integer
    static constexpr std::string_view Add_Countdown_startTime = "Add_Countdown_startTime";
    static constexpr std::string_view ToIllimitedTime = "ToIllimitedTime";  // event
    static constexpr std::string_view Illimited_startTime = "Illimited_startTime";
    static constexpr std::string_view Illimited_All_Time = "illimited_All_Time";  // stored integer
    static constexpr std::string_view Add_Countdown_Buy_Strength = "Add_Countdown_Buy_Strength";
    static constexpr std::string_view More_Live_ADS_Day_Number = "More_Live_ADS_Day_Number";
    static constexpr std::string_view AddCountdownTimeShow = "AddCountdownTimeShow";  // event
    static constexpr std::string_view DefuatNickName = "DefuatNickName";              // stored text
    static constexpr std::string_view NickName = "NickName";                          // stored text
    static constexpr std::string_view FirstShowRankEditor = "FirstShowRankEditor";
    static constexpr std::string_view OnGameQuit = "OnGameQuit";         // stored integer
    static constexpr std::string_view LevelPlaytime = "level_playtime";  // stored start time
    static constexpr std::string_view RankItemUpdat = "RankItemUpdat";   // event
};

}  // namespace plume
