/*
 * Gathers event names as string constants, so that the code that announces an event and the code
 * that listens for it share one spelling, and a slip in a constant's name fails to compile. The
 * values are what counts at run time: both event buses look a name up by its whole text, case
 * included, and see neither the constant nor the struct it came from. Two constants with equal
 * text would therefore be one event, so a new value has to differ from those of all three groups.
 * The buses keep separate tables, and a listener added to one is not reached through the other,
 * even under the same name.
 */
#pragma once

#include <string_view>

namespace plume {

/// Names of the event router's events. Three values differ from their names.
struct CEventID {
    // Static constexpr members are implicitly inline, so any number of sources may include this
    // header. The views point at literals that live as long as the program and can be kept without
    // copying. `EventRouter` makes its own string of the name when it creates the table entry, and
    // later lookups compare the view directly.
    static constexpr std::string_view ON_UI_FORM_CLOSED = "ON_UI_FORM_CLOSED";
    static constexpr std::string_view ON_VIDEO_PLAY_END = "ON_VIDEO_PLAY_END";
    static constexpr std::string_view ON_DECOMPRESS_END = "ON_DECOMPRESS_END";
    // The value lacks the leading `ON_`. A handler added under the typed text "ON_UI_StartFadeIn"
    // would sit under another key, and a broadcast through this constant would pass it by; use the
    // constant on both sides.
    static constexpr std::string_view ON_UI_StartFadeIn = "UI_StartFadeIn";
    // Shortened in the same way as the fade-in name. The two are separate keys with separate
    // chains, so a listener that wants both has to be added, and later removed, under each.
    static constexpr std::string_view ON_UI_StartFadeOut = "UI_StartFadeOut";
    static constexpr std::string_view ON_ACHIVE_BTN_CLICK = "ON_ACHIVE_BTN_CLICK";
    static constexpr std::string_view ON_CampaignClose = "ON_CampaignClose";
    static constexpr std::string_view SET_CAMPAIGN_REWARD_DOT = "SET_CAMPAIGN_REWARD_DOT";
    static constexpr std::string_view SET_SECTION_REWARD_DOT = "SET_SECTION_REWARD_DOT";
    static constexpr std::string_view SET_CAMPAIGN_REFRESH_DOT = "SET_CAMPAIGN_REFRESH_DOT";
    static constexpr std::string_view ON_LOGIN_LOAD_FINISH = "ON_LOGIN_LOAD_FINISH";
    static constexpr std::string_view ON_CameraCapture = "ON_CameraCapture";
    static constexpr std::string_view ON_RECV_CAMPAIGN_SELECTION_DATA =
        "ON_RECV_CAMPAIGN_SELECTION_DATA";
    static constexpr std::string_view ON_RECV_MAIL_DATA = "ON_RECV_MAIL_DATA";
    static constexpr std::string_view ON_GAME_START = "ON_GAME_START";
    static constexpr std::string_view ON_CHIP_CHANGE = "ON_CHIP_CHANGE";
    static constexpr std::string_view ON_CHIP_LEVEL_UPDATE = "ON_CHIP_LEVEL_UPDATE";
    static constexpr std::string_view ON_CHIP_STAR_UPDATE = "ON_CHIP_STAR_UPDATE";
    // This text is also the beginning of `ON_HERO_STAR_UPDATE`. Lookup compares whole names, not
    // prefixes, so a broadcast of one does not reach the handlers of the other.
    static constexpr std::string_view ON_HERO_STAR_UP = "ON_HERO_STAR_UP";
    static constexpr std::string_view ON_HERO_BREAK_THROUGHT = "ON_HERO_BREAK_THROUGHT";
    static constexpr std::string_view ON_DNA_FX = "ON_DNA_FX";
    static constexpr std::string_view ON_HERO_STAR_UPDATE = "ON_HERO_STAR_UPDATE";
    // Independent of `ON_ACTOR_SWITCH_BEGIN`: the router does not pair the two or put them in
    // order. Whatever order listeners see is the order in which the broadcasts are made.
    static constexpr std::string_view ON_ACTOR_SWITCH = "ON_ACTOR_SWITCH";
    static constexpr std::string_view ON_ITEM_NUM_UPDATE = "ON_ITEM_NUM_UPDATE";
    static constexpr std::string_view ON_WEEKLY_REWARD_REFRESH = "ON_WEEKLY_REWARD_REFRESH";
    static constexpr std::string_view ON_CHAT_REP = "ON_CHAT_REP";
    static constexpr std::string_view WEAPON_CHIP_PANNEL_CLOSE = "WEAPON_CHIP_PANNEL_CLOSE";
    static constexpr std::string_view SKILL_PANNEL_CLOSE = "SKILL_PANNEL_CLOSE";
    static constexpr std::string_view ON_CAMPAIGN_CREATE_FINISH = "ON_CAMPAIGN_CREATE_FINISH";
    static constexpr std::string_view ON_CAMPAIGN_SELECTION_CREATE_FINISH =
        "ON_CAMPAIGN_SELECTION_CREATE_FINISH";
    static constexpr std::string_view ON_CAMPAIGN_SWEEP_REP = "ON_CAMPAIGN_SWEEP_REP";
    static constexpr std::string_view ON_CAMPAIGN_RANK_QUERY_REP = "ON_CAMPAIGN_RANK_QUERY_REP";
    static constexpr std::string_view ON_CAMPAIGN_BUY_COUNT_REP = "ON_CAMPAIGN_BUY_COUNT_REP";
    static constexpr std::string_view ON_ACTOR_SWITCH_BEGIN = "ON_ACTOR_SWITCH_BEGIN";
    static constexpr std::string_view ON_SKILL_RELEASE = "ON_SKILL_RELEASE";
    static constexpr std::string_view ON_BATTLE_START = "ON_BATTLE_START";
    static constexpr std::string_view ON_BATTLE_END = "ON_BATTLE_END";
    static constexpr std::string_view ON_REFRESH_ENEMY_START = "ON_REFRESH_ENEMY_START";
    static constexpr std::string_view ON_ACTOR_DEATH = "ON_ACTOR_DEATH";
    static constexpr std::string_view ON_NET_STATE_CHANGE = "ON_NET_STATE_CHANGE";
    static constexpr std::string_view ON_TASK_UPDATE = "ON_TASK_UPDATE";
    // The spelling is part of the key. Renaming the constant breaks the build wherever it is used,
    // but a changed value compiles without complaint and cuts off any code that uses the old text
    // directly.
    static constexpr std::string_view ON_CONFIG_LOAD_FNISHI = "ON_CONFIG_LOAD_FNISHI";
    static constexpr std::string_view ON_STORE_CHARACTER_SELECT = "ON_STORE_CHARACTER_SELECT";
    static constexpr std::string_view ON_STORE_CHARACTER_VIRTRUL_SELECT =
        "ON_STORE_CHARACTER_VIRTRUL_SELECT";
    static constexpr std::string_view ON_CREATE_ROLE = "ON_CREATE_ROLE";
    static constexpr std::string_view ON_ANDROID_PERMISSION_REQ = "ON_ANDROID_PERMISSION_REQ";
    static constexpr std::string_view ON_MAX_PLATFORM_ENDE = "ON_MAX_PLATFORM_ENDE";
    static constexpr std::string_view ON_ACTIVE_USE_CODE = "ON_ACTIVE_USE_CODE";
    // The value is "ON_SKILL_CHANGE", without `LEADER`. A new constant of that shorter name, with
    // its own name as value, would be this same event: both sets of handlers would share one
    // chain, and if their argument types differed, the router would log an error and refuse those
    // added second.
    static constexpr std::string_view ON_LEADER_SKILL_CHANGE = "ON_SKILL_CHANGE";
    static constexpr std::string_view ON_GIFT_PANEL_CLOSE = "ON_GIFT_PANEL_CLOSE";
    static constexpr std::string_view ON_OUT_TOWN_LEVELUP = "ON_OUT_TOWN_LEVELUP";
    static constexpr std::string_view ON_ACTIVE_REWARD = "ON_ACTIVE_REWARD";
    static constexpr std::string_view ON_VIP_REWARD = "ON_VIP_REWARD";
    static constexpr std::string_view ON_HERO_INTERACT = "ON_HERO_INTERACT";
    // The last letter is lower case, and keys are compared character by character. A broadcast of
    // the same name ending in a capital H would find no entry and return without logging anything.
    static constexpr std::string_view ON_SYSTEM_NOTICE_PUSh = "ON_SYSTEM_NOTICE_PUSh";
    static constexpr std::string_view ON_CHAT_MSG_RECV = "ON_CHAT_MSG_RECV";
};

/// Further names of events, each its own value.
struct EventDefine {
    // A name says nothing about the arguments that go with it, so sender and listener have to
    // agree on them. In the router the first handler added settles the types: if it takes a
    // `std::string`, a later handler for an `int` is logged and left out, and a broadcast of an
    // `int` is logged and calls nobody.
    static constexpr std::string_view MainPanleRequire1v1RoomMatch = "MainPanleRequire1v1RoomMatch";
    static constexpr std::string_view MainPanleReply1v1RoomMatch = "MainPanleReply1v1RoomMatch";
    static constexpr std::string_view BattlePanelBackEvent = "BattlePanelBackEvent";
    static constexpr std::string_view CreateUserErrorEvent = "CreateUserErrorEvent";
    static constexpr std::string_view BattleSettlementEvent = "BattleSettlementEvent";
    // One flat key. The underscore has no meaning to either bus, and there is no way to listen to
    // a group of names by their common beginning.
    static constexpr std::string_view ClearUIFSMStack_BackToMainUIPanel =
        "ClearUIFSMStack_BackToMainUIPanel";
    static constexpr std::string_view UpdateGameMoneyInfo = "UpdateGameMoneyInfo";
    static constexpr std::string_view UpdateBagItemInfo = "UpdateBagItemInfo";
};

/// Further names of events, each its own value.
struct EventEnum {
    // Despite the struct's name these are texts, not enumerators: they have no numeric value and
    // cannot be `case` labels. Their order means nothing, so an entry can be inserted or moved
    // without affecting the others.
    static constexpr std::string_view OnKeyNumChange = "OnKeyNumChange";
    static constexpr std::string_view OnDiamondNumChange = "OnDiamondNumChange";
    static constexpr std::string_view OnTicketNumChange = "OnTicketNumChange";
    static constexpr std::string_view DialogDisplaySystem_PlayerMakeChoice =
        "DialogDisplaySystem_PlayerMakeChoice";
    static constexpr std::string_view BookJoinToShelfEvent = "BookJoinToShelfEvent";
    static constexpr std::string_view BookJoinToShelfStateChange = "BookJoinToShelfStateChange";
    static constexpr std::string_view FaceBookLoginSucc = "FaceBookLoginSucc";
    static constexpr std::string_view GoogleLoginSucc = "GoogleLoginSucc";
    static constexpr std::string_view GetRewardShow = "GetRewardShow";
    static constexpr std::string_view HiddenEggRewardShow = "HiddenEggRewardShow";
    static constexpr std::string_view GetDayLoginRewardSucc = "GetDayLoginRewardSucc";
    static constexpr std::string_view BookProgressUpdate = "BookProgressUpdate";
    static constexpr std::string_view GooglePayResultInfo = "GooglePayResultInfo";
    static constexpr std::string_view ChangeBookReadingBgEnable = "ChangeBookReadingBgEnable";
    static constexpr std::string_view ResidentMoneyInfo = "ResidentMoneyInfo";
    static constexpr std::string_view CheckIsCanCountDown = "CheckIsCanCountDown";
    static constexpr std::string_view GetEmailShowHint = "GetEmailShowHint";
    static constexpr std::string_view EmailAwartShowClose = "EmailAwartShowClose";
    static constexpr std::string_view CloseEamailNotice = "CloseEamailNotice";
    static constexpr std::string_view ShowMoneyTicketForm = "ShowMoneyTicketForm";
    static constexpr std::string_view ClosTimeReturn = "ClosTimeReturn";
    static constexpr std::string_view HuaweiLoginInfo = "HuaweiLoginInfo";
    static constexpr std::string_view ShowNewIcon = "ShowNewIcon";
    static constexpr std::string_view BookRecommendReturn = "BookRecommendReturn";
    // Starts with a small letter, as do `isopenDiamondAddDith` and `receiveButtonImageChange`.
    // Changing the case of a value would make it a different key.
    static constexpr std::string_view nextChapterToShow = "nextChapterToShow";
    static constexpr std::string_view GetuserpaymallidStatChack = "GetuserpaymallidStatChack";
    static constexpr std::string_view ChargeTipsMoneyX2Value = "ChargeTipsMoneyX2Value";
    static constexpr std::string_view MainFormMove = "MainFormMove";
    static constexpr std::string_view NavigationClose = "NavigationClose";
    static constexpr std::string_view NoticeClose = "NoticeClose";
    static constexpr std::string_view VIPDayUp = "VIPDayUp";
    static constexpr std::string_view DayActivtyItemReviec = "DayActivtyItemReviec";
    static constexpr std::string_view MyBookDestry = "MyBookDestry";
    static constexpr std::string_view Achieveallmsgprice = "Achieveallmsgprice";
    static constexpr std::string_view AddOpenFormType = "AddOpenFormType";
    static constexpr std::string_view AddBarrageOnclike = "AddBarrageOnclike";
    static constexpr std::string_view CloseUiFormDist = "CloseUiFormDist";
    static constexpr std::string_view CacularCatFormStayTime = "CacularCatFormStayTime";
    static constexpr std::string_view CloseStepper = "CloseStepper";
    static constexpr std::string_view OnGiftReturnNumberStatistics = "OnGiftReturnNumberStatistics";
    static constexpr std::string_view isopenDiamondAddDith = "isopenDiamondAddDith";
    static constexpr std::string_view UpdateCatGoodList = "UpdateCatGoodList";
    static constexpr std::string_view CatRobotInfoUpdate = "CatRobotInfoUpdate";
    static constexpr std::string_view ChangeCatFormBackBtnState = "ChangeCatFormBackBtnState";
    static constexpr std::string_view CatAdoptionSucc = "CatAdoptionSucc";
    static constexpr std::string_view LoginChangeMoney = "LoginChangeMoney";
    static constexpr std::string_view RecordPremiumGiftBagBuy = "RecordPremiumGiftBagBuy";
    static constexpr std::string_view ItemListReceive = "ItemListReceive";
    static constexpr std::string_view TopMainFT = "TopMainFT";
    // A new name needs no registration beyond its constant. The router creates the entry with the
    // first handler and drops it with the last; a broadcast outside that span finds nothing and
    // returns quietly.
    static constexpr std::string_view receiveButtonImageChange = "receiveButtonImageChange";
};

/// The payload of an event that carries none.
struct EventParamsData {};

}  // namespace plume
