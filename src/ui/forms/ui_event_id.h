/*
 * Gives each UI event one compile-time string, so that sender and listener can name the same
 * constant and a mistyped identifier fails to compile instead of going unheard. The struct has no
 * state and no methods; a constant is read as `UIEventID::UI_FORM_CLOSED` without making an
 * object. In each entry the text repeats the identifier letter for letter, and that keeps the
 * values distinct, since a struct cannot declare one identifier twice. Nothing here ties a name to
 * the data sent with it, so sender and listeners must agree on that themselves.
 */
#pragma once

#include <string_view>

namespace plume {

/// The names of UI events. The framework itself sends only `UI_FORM_CLOSED`, with the form's
/// path, each time a form turns closed; the other names are free for screens to use. Every name
/// is its own value, so no two are alike.
struct UIEventID {
    // A `static constexpr` member is implicitly inline from C++17 on, so each source file that
    // includes the header can use these constants with no definition in a .cpp. The text is a
    // string literal, which lives as long as the program, so a stored view of it does not dangle.
    static constexpr std::string_view CREATE_ROLE_CHANGED = "CREATE_ROLE_CHANGED";
    // A new entry needs a new value as well as a new identifier. A repeated identifier fails to
    // compile, but a repeated value does not: copy this entry, change only the identifier, and the
    // two constants compare equal, so a listener for one cannot be told from a listener for the
    // other.
    static constexpr std::string_view CREATE_ROLE_DONE = "CREATE_ROLE_DONE";
    static constexpr std::string_view CREATE_ROLE_ERROR = "CREATE_ROLE_ERROR";
    static constexpr std::string_view VIP_INFO_HAD_SET = "VIP_INFO_HAD_SET";
    // The shared `MASTER_` prefix groups names for the reader only. Equality of views takes in the
    // whole text, so there is no value here that stands for all the `MASTER_` events; code that
    // wants several must name each.
    static constexpr std::string_view MASTER_ATTRIBUTES_CHANGED = "MASTER_ATTRIBUTES_CHANGED";
    static constexpr std::string_view MASTER_SYMBOLCOIN_CHANGED = "MASTER_SYMBOLCOIN_CHANGED";
    static constexpr std::string_view MASTER_PVPLEVEL_CHANGED = "MASTER_PVPLEVEL_CHANGED";
    static constexpr std::string_view MASTER_JIFEN_CHANGED = "MASTER_JIFEN_CHANGED";
    static constexpr std::string_view MASTER_CURRENCY_CHANGED = "MASTER_CURRENCY_CHANGED";
    // The order of entries carries no meaning. No entry has a number, so one can be added, moved
    // or removed without changing the value of another, as it could in an enum that counts up.
    static constexpr std::string_view TASK_UPDATED = "TASK_UPDATED";
    static constexpr std::string_view TASK_SUBMIT = "TASK_SUBMIT";
    // Case is part of the value: this one ends in `_Change`, so raw text ending in `_CHANGE` is
    // not equal to it. Use the constant and the question does not come up.
    static constexpr std::string_view TASK_HUOYUEDU_Change = "TASK_HUOYUEDU_Change";
    static constexpr std::string_view TASK_ON_GET_STUDENT_TASK = "TASK_ON_GET_STUDENT_TASK";
    static constexpr std::string_view Rank_Friend_List = "Rank_Friend_List";
    // Not a prefix of its neighbours. After the shared `Rank_` this value goes on with `L`,
    // `Rank_Friend_List` with `F` and `Rank_Arena_List` with `A`, so the three already part at the
    // sixth character.
    static constexpr std::string_view Rank_List = "Rank_List";
    static constexpr std::string_view Rank_Arena_List = "Rank_Arena_List";
    static constexpr std::string_view Arena_Fighter_Changed = "Arena_Fighter_Changed";
    static constexpr std::string_view Arena_Record_List = "Arena_Record_List";
    static constexpr std::string_view HERO_ADD = "HERO_ADD";
    // Shares its first eight characters, `HERO_EXP`, with `HERO_EXP_CHANGE`, and
    // `HERO_EXPERIENCE_` with `HERO_EXPERIENCE_TIME_UPDATE`. They are three separate values, so
    // check the full name when picking one from a completion list.
    static constexpr std::string_view HERO_EXPERIENCE_ADD = "HERO_EXPERIENCE_ADD";
    // `HERO_SOUL_LEVEL_CHANGE` and `HERO_SKILL_LEVEL_CHANGE` end in the same `_LEVEL_CHANGE`. A
    // test on the ending would take all three for one event; compare the whole value.
    static constexpr std::string_view HERO_LEVEL_CHANGE = "HERO_LEVEL_CHANGE";
    static constexpr std::string_view HERO_STAR_CHANGE = "HERO_STAR_CHANGE";
    static constexpr std::string_view HERO_EXP_CHANGE = "HERO_EXP_CHANGE";
    static constexpr std::string_view HERO_HP_CHANGE = "HERO_HP_CHANGE";
    static constexpr std::string_view HERO_QUALITY_CHANGE = "HERO_QUALITY_CHANGE";
    // Separate from `HERO_SKILL_LEVEL_CHANGE`: the first 17 characters, `HERO_SKILL_LEVEL_`,
    // agree, then `UP` stands against `CHANGE`. Nothing here links the two, so sending one does
    // not imply the other.
    static constexpr std::string_view HERO_SKILL_LEVEL_UP = "HERO_SKILL_LEVEL_UP";
    static constexpr std::string_view SKILL_POINT_CHANGE = "SKILL_POINT_CHANGE";
    static constexpr std::string_view HERO_SOUL_LEVEL_CHANGE = "HERO_SOUL_LEVEL_CHANGE";
    static constexpr std::string_view HERO_SOUL_EXP_CHANGE = "HERO_SOUL_EXP_CHANGE";
    static constexpr std::string_view HERO_ENERGY_CHANGE = "HERO_ENERGY_CHANGE";
    static constexpr std::string_view HERO_ENERGY_MAX = "HERO_ENERGY_MAX";
    static constexpr std::string_view HERO_SKILL_LEVEL_CHANGE = "HERO_SKILL_LEVEL_CHANGE";
    static constexpr std::string_view HERO_EQUIP_CHANGE = "HERO_EQUIP_CHANGE";
    static constexpr std::string_view HERO_INIT_SUCCESS = "HERO_INIT_SUCCESS";
    static constexpr std::string_view HERO_UNLOCK_PVP = "HERO_UNLOCK_PVP";
    static constexpr std::string_view HERO_LEARN_TALENT = "HERO_LEARN_TALENT";
    static constexpr std::string_view HERO_SKIN_ADD = "HERO_SKIN_ADD";
    static constexpr std::string_view HERO_SYMBOL_PAGE_CHANGE = "HERO_SYMBOL_PAGE_CHANGE";
    // The line breaks between the `=` and the literal, not inside the literal, so the value has no
    // space or newline: it is 31 characters, the same as the identifier. The other wrapped entries
    // work the same way.
    static constexpr std::string_view HERO_GOLD_COIN_IN_BATTLE_CHANGE =
        "HERO_GOLD_COIN_IN_BATTLE_CHANGE";
    static constexpr std::string_view HERO_EQUIP_IN_BATTLE_CHANGE = "HERO_EQUIP_IN_BATTLE_CHANGE";
    static constexpr std::string_view HERO_EXPERIENCE_TIME_UPDATE = "HERO_EXPERIENCE_TIME_UPDATE";
    static constexpr std::string_view HOST_PLAYER_QUICKLY_BUY_EQUIP_LIST_CHANGED =
        "HOST_PLAYER_QUICKLY_BUY_EQUIP_LIST_CHANGED";
    static constexpr std::string_view HERO_SKILL_LEARN_BUTTON_STATE_CHANGE =
        "HERO_SKILL_LEARN_BUTTON_STATE_CHANGE";
    static constexpr std::string_view RESET_SKILL_BUTTON_MANAGER = "RESET_SKILL_BUTTON_MANAGER";
    static constexpr std::string_view HERO_RECOMMEND_EQUIP_INIT = "HERO_RECOMMEND_EQUIP_INIT";
    static constexpr std::string_view ACTOR_VISIBLE_TO_HOST_PLAYER_CHANGE =
        "ACTOR_VISIBLE_TO_HOST_PLAYER_CHANGE";
    static constexpr std::string_view ShopBuy_Draw = "ShopBuy_Draw";
    static constexpr std::string_view ShopBuy_Purchase = "ShopBuy_Purchase";
    static constexpr std::string_view ShopBuy_LvlChallengeTime = "ShopBuy_LvlChallengeTime";
    static constexpr std::string_view MAIL_UNREAD_NUM_UPDATE = "MAIL_UNREAD_NUM_UPDATE";
    static constexpr std::string_view MAIL_GUILD_MEM_UPDATE = "MAIL_GUILD_MEM_UPDATE";
    static constexpr std::string_view MAIL_MSG_CENTER_CHANGE = "MAIL_MSG_CENTER_CHANGE";
    static constexpr std::string_view NEWBIE_HOSTPLAYER_INANDHIT_BYTOWER =
        "NEWBIE_HOSTPLAYER_INANDHIT_BYTOWER";
    static constexpr std::string_view EQUIP_LONGTIME_NOT_BUY_EQUIP = "EQUIP_LONGTIME_NOT_BUY_EQUIP";
    static constexpr std::string_view NEWBIE_BITS_SYNC = "NEWBIE_BITS_SYNC";
    static constexpr std::string_view NEWBIE_SKILLBTN_MANAGER_BTNUP =
        "NEWBIE_SKILLBTN_MANAGER_BTNUP";
    // The value begins `FUC_`, so a text search for `FUNC_` finds `FUNC_SWITCH_BITS_CHANGED` but
    // not this entry. If the identifier is ever renamed, change the text with it, or the two no
    // longer match.
    static constexpr std::string_view FUC_UNLOCK_CONDITION_CHANGED = "FUC_UNLOCK_CONDITION_CHANGED";
    static constexpr std::string_view FUNC_SWITCH_BITS_CHANGED = "FUNC_SWITCH_BITS_CHANGED";
    // From here to `CampStateChange` the names have capitals inside and no underscores. The text
    // is compared as it stands, with no change of case or style, so `DROP_TREASURE` would be a
    // different value.
    static constexpr std::string_view DropTreasure = "DropTreasure";
    static constexpr std::string_view AchievementRecorderEvent = "AchievementRecorderEvent";
    static constexpr std::string_view StarSystemInitialized = "StarSystemInitialized";
    static constexpr std::string_view PlayerRunAway = "PlayerRunAway";
    static constexpr std::string_view HangupNtf = "HangupNtf";
    // The fourth character is a capital `C`. Raw text written `DisconnectNtf` has the same 13
    // characters but is not equal, and the compiler cannot warn about it.
    static constexpr std::string_view DisConnectNtf = "DisConnectNtf";
    static constexpr std::string_view FirstMoved = "FirstMoved";
    static constexpr std::string_view PlayerReviveTime = "PlayerReviveTime";
    static constexpr std::string_view CampTowerFirstAttackTime = "CampTowerFirstAttackTime";
    static constexpr std::string_view CampStateChange = "CampStateChange";
    static constexpr std::string_view BAG_ITEM_SALED = "BAG_ITEM_SALED";
    static constexpr std::string_view BATTLE_KDA_CHANGED = "BATTLE_KDA_CHANGED";
    // `BATTLE_KDA_CHANGED` is a prefix of this value, 18 characters against 32. Equality tells
    // them apart by length alone, but a `starts_with` test, or a compare cut to 18 characters,
    // would take this event for the shorter one.
    static constexpr std::string_view BATTLE_KDA_CHANGED_BY_ACTOR_DEAD =
        "BATTLE_KDA_CHANGED_BY_ACTOR_DEAD";
    static constexpr std::string_view BATTLE_HERO_PROPERTY_CHANGED = "BATTLE_HERO_PROPERTY_CHANGED";
    static constexpr std::string_view BATTLE_SHENFU_EFFECT_CHANGED = "BATTLE_SHENFU_EFFECT_CHANGED";
    static constexpr std::string_view BATTLE_TOWER_DESTROY_CHANGED = "BATTLE_TOWER_DESTROY_CHANGED";
    static constexpr std::string_view BATTLE_DRAGON_KILL_CHANGED = "BATTLE_DRAGON_KILL_CHANGED";
    // This name and `Battle_TEAM_ORDER_CHANGED` begin with `Battle_`, while their neighbours begin
    // with `BATTLE_`. A filter or log search on the upper-case prefix passes over these two unless
    // it ignores case.
    static constexpr std::string_view Battle_ALL_PLAYER_KDA_NTFED = "Battle_ALL_PLAYER_KDA_NTFED";
    static constexpr std::string_view BATTLE_CAMPRANK_CHANGED = "BATTLE_CAMPRANK_CHANGED";
    static constexpr std::string_view Battle_TEAM_ORDER_CHANGED = "Battle_TEAM_ORDER_CHANGED";
    static constexpr std::string_view PVE_LEVEL_DETAIL_CHANGED = "PVE_LEVEL_DETAIL_CHANGED";
    static constexpr std::string_view BAG_ITEMS_UPDATE = "BAG_ITEMS_UPDATE";
    static constexpr std::string_view EDITOR_REFRESH_GM_PANEL = "EDITOR_REFRESH_GM_PANEL";
    static constexpr std::string_view EDITOR_CLEAR_PLAYER_PREFS = "EDITOR_CLEAR_PLAYER_PREFS";
    static constexpr std::string_view Mall_Close_Mall = "Mall_Close_Mall";
    static constexpr std::string_view Mall_Change_Tab = "Mall_Change_Tab";
    static constexpr std::string_view Mall_Sub_Module_Loaded = "Mall_Sub_Module_Loaded";
    // Has the same length as `Mall_Entry_Del_RedDotCheck`, 26 characters, and differs from it only
    // at characters 12 to 14, `Add` against `Del`. When one line is copied to make another like
    // it, edit both the identifier and the text.
    static constexpr std::string_view Mall_Entry_Add_RedDotCheck = "Mall_Entry_Add_RedDotCheck";
    static constexpr std::string_view Mall_Entry_Del_RedDotCheck = "Mall_Entry_Del_RedDotCheck";
    static constexpr std::string_view Mall_Set_Free_Draw_Timer = "Mall_Set_Free_Draw_Timer";
    // Written `Red_Dot`, where the two `Mall_Entry_` names have `RedDot` and `GAMER_REDDOT_CHANGE`
    // has `REDDOT`. To find all of them in a search, look for each form.
    static constexpr std::string_view Mall_Refresh_Tab_Red_Dot = "Mall_Refresh_Tab_Red_Dot";
    static constexpr std::string_view Mall_Receive_Roulette_Data = "Mall_Receive_Roulette_Data";
    static constexpr std::string_view Mall_Get_Product_OK = "Mall_Get_Product_OK";
    // `Recommend` stands twice in the identifier and twice in the text. Taking one out of the text
    // alone would still compile, but the value would no longer repeat its identifier.
    static constexpr std::string_view Mall_Recommend_Recommend_Data_Refresh =
        "Mall_Recommend_Recommend_Data_Refresh";
    static constexpr std::string_view Mall_Factory_Shop_Product_Bought_Success =
        "Mall_Factory_Shop_Product_Bought_Success";
    static constexpr std::string_view Mall_Factory_Shop_Product_Off_Sale =
        "Mall_Factory_Shop_Product_Off_Sale";
    static constexpr std::string_view Mall_Sort_Type_Changed = "Mall_Sort_Type_Changed";
    // A prefix test for `Shop_` catches this name and `Shop_Receive_Shop_Items` but not the
    // `ShopBuy_` names, whose fifth character is `B` and not an underscore.
    static constexpr std::string_view Shop_Auto_Refresh_Shop_Items = "Shop_Auto_Refresh_Shop_Items";
    static constexpr std::string_view Shop_Receive_Shop_Items = "Shop_Receive_Shop_Items";
    static constexpr std::string_view Friend_Game_State_Change = "Friend_Game_State_Change";
    static constexpr std::string_view Recent_Player_State_Change = "Recent_Player_State_Change";
    static constexpr std::string_view PlayerInfoSystem_Info_Received =
        "PlayerInfoSystem_Info_Received";
    static constexpr std::string_view PlayerInfoSystem_Mini_Info_Closed =
        "PlayerInfoSystem_Mini_Info_Closed";
    static constexpr std::string_view PlayerInfoSystem_Tab_Change = "PlayerInfoSystem_Tab_Change";
    // Not sent by the framework when a form closes, whatever the name suggests; the same goes for
    // `SETTING_FORM_CLOSE` and `Mall_Close_Mall`. A listener for one of these depends on a screen
    // sending it.
    static constexpr std::string_view PlayerInfoSystem_Form_Close = "PlayerInfoSystem_Form_Close";
    static constexpr std::string_view PlayerBlock_Success = "PlayerBlock_Success";
    static constexpr std::string_view SymbolEquipSuc = "SymbolEquipSuc";
    static constexpr std::string_view SymbolFreeDrawChg = "SymbolFreeDrawChg";
    static constexpr std::string_view SINGLEGAME_ERR_FREEHERO = "SINGLEGAME_ERR_FREEHERO";
    static constexpr std::string_view ACHIEVE_GET_RANKING_ACCOUNT_INFO =
        "ACHIEVE_GET_RANKING_ACCOUNT_INFO";
    static constexpr std::string_view ACHIEVE_FILTER_MENU_CHANGE = "ACHIEVE_FILTER_MENU_CHANGE";
    static constexpr std::string_view ACHIEVE_TROPHY_REWARD_INFO_STATE_CHANGE =
        "ACHIEVE_TROPHY_REWARD_INFO_STATE_CHANGE";
    static constexpr std::string_view ACHIEVE_SERY_SELECT_DONE = "ACHIEVE_SERY_SELECT_DONE";
    static constexpr std::string_view ACHIEVE_RECEIVE_PVP_BAN_MSG = "ACHIEVE_RECEIVE_PVP_BAN_MSG";
    static constexpr std::string_view NAMECHANGE_PLAYER_NAME_CHANGE =
        "NAMECHANGE_PLAYER_NAME_CHANGE";
    static constexpr std::string_view NAMECHANGE_GUILD_NAME_CHANGE = "NAMECHANGE_GUILD_NAME_CHANGE";
    static constexpr std::string_view ROLLING_SYSTEM_CHAT_INFO_RECEIVED =
        "ROLLING_SYSTEM_CHAT_INFO_RECEIVED";
    static constexpr std::string_view LOBBY_STATE_ENTER = "LOBBY_STATE_ENTER";
    static constexpr std::string_view LOBBY_STATE_LEAVE = "LOBBY_STATE_LEAVE";
    static constexpr std::string_view LOBBY_PURE_LOBBY_SHOW = "LOBBY_PURE_LOBBY_SHOW";
    // One name serves all forms, so a listener that cares about a single form must compare the
    // path that comes with the event, or it reacts to the closing of others too. A screen that
    // sends this name itself would look to listeners like a real close. Changing the value affects
    // the framework's own event, not just a screen's.
    static constexpr std::string_view UI_FORM_CLOSED = "UI_FORM_CLOSED";
    static constexpr std::string_view GLOBAL_REFRESH_TIME = "GLOBAL_REFRESH_TIME";
    static constexpr std::string_view GLOBAL_SERVER_TO_CLIENT_CFG_READY =
        "GLOBAL_SERVER_TO_CLIENT_CFG_READY";
    static constexpr std::string_view ADVANCE_STOP_LOADING = "ADVANCE_STOP_LOADING";
    static constexpr std::string_view NOBE_STATE_CHANGE = "NOBE_STATE_CHANGE";
    static constexpr std::string_view NOBE_STATE_HEAD_CHANGE = "NOBE_STATE_HEAD_CHANGE";
    static constexpr std::string_view SERVER_SKIN_DATABIN_READY = "SERVER_SKIN_DATABIN_READY";
    // These 11 characters are also the ending of `INVITE_ROOM_ERRCODE_NTF` and
    // `INVITE_TEAM_ERRCODE_NTF`. A `find` or suffix test for this name would hit all three; only
    // full equality keeps them apart.
    static constexpr std::string_view ERRCODE_NTF = "ERRCODE_NTF";
    static constexpr std::string_view INVITE_ROOM_ERRCODE_NTF = "INVITE_ROOM_ERRCODE_NTF";
    static constexpr std::string_view INVITE_TEAM_ERRCODE_NTF = "INVITE_TEAM_ERRCODE_NTF";
    static constexpr std::string_view NEWDAY_NTF = "NEWDAY_NTF";
    static constexpr std::string_view HEAD_IMAGE_FLAG_CHANGE = "HEAD_IMAGE_FLAG_CHANGE";
    static constexpr std::string_view LOUDSPEAKER_MSG_RECEIVE = "LOUDSPEAKER_MSG_RECEIVE";
    static constexpr std::string_view SHARE_PVP_SETTLEDATA_CLOSE = "SHARE_PVP_SETTLEDATA_CLOSE";
    static constexpr std::string_view SHARE_TIMELINE_SUCC = "SHARE_TIMELINE_SUCC";
    static constexpr std::string_view GAMER_REDDOT_CHANGE = "GAMER_REDDOT_CHANGE";
    static constexpr std::string_view GPS_DATA_GOT = "GPS_DATA_GOT";
    static constexpr std::string_view RECEIVE_RESERVE_DATA_CHANGE = "RECEIVE_RESERVE_DATA_CHANGE";
    static constexpr std::string_view VERSION_UPDATE_FIN = "VERSION_UPDATE_FIN";
    static constexpr std::string_view VOICE_RECEIVE_ENTER_ROOM = "VOICE_RECEIVE_ENTER_ROOM";
    static constexpr std::string_view LBS_GOT_SOME_TITLEADDR = "LBS_GOT_SOME_TITLEADDR";
    static constexpr std::string_view LBS_GOT_SOME_LBSADDR = "LBS_GOT_SOME_LBSADDR";
    static constexpr std::string_view GAME_SETTING_SHOWEQUIPINFO_CHANGE =
        "GAME_SETTING_SHOWEQUIPINFO_CHANGE";
    static constexpr std::string_view SETTING_FORM_CLOSE = "SETTING_FORM_CLOSE";
    static constexpr std::string_view SETTING_TAB_CHANGE = "SETTING_TAB_CHANGE";
    static constexpr std::string_view CUSTOM_EQUIP_RANK_LIST_GET = "CUSTOM_EQUIP_RANK_LIST_GET";
    static constexpr std::string_view GOD_EQUIP_RANK_LIST_GET = "GOD_EQUIP_RANK_LIST_GET";
    static constexpr std::string_view REPLAY_KIT_STATUS_CHANGE = "REPLAY_KIT_STATUS_CHANGE";
    static constexpr std::string_view REPLAY_KIT_FINISH_PREVIEW = "REPLAY_KIT_FINISH_PREVIEW";
    // `VIDEOREPORT_STARTRECORD` is a near twin: both have 23 characters and differ only at the
    // 20th and the last, `P` and `T` against `C` and `D`. `VIDEOREPORT_ENDRECORD` and
    // `VIDEOREPORT_ENDREPORT` differ in the same two letters, so read to the end of the name when
    // choosing.
    static constexpr std::string_view VIDEOREPORT_STARTREPORT = "VIDEOREPORT_STARTREPORT";
    static constexpr std::string_view VIDEOREPORT_STARTRECORD = "VIDEOREPORT_STARTRECORD";
    static constexpr std::string_view VIDEOREPORT_ENTERREPORT_RECORDSTEP =
        "VIDEOREPORT_ENTERREPORT_RECORDSTEP";
    static constexpr std::string_view VIDEOREPORT_ENDRECORD = "VIDEOREPORT_ENDRECORD";
    static constexpr std::string_view VIDEOREPORT_ENDREPORT = "VIDEOREPORT_ENDREPORT";
    static constexpr std::string_view VIDEOREPORT_CLOSED = "VIDEOREPORT_CLOSED";
    static constexpr std::string_view VIDEOREPORT_APPBEGINPAUSED = "VIDEOREPORT_APPBEGINPAUSED";
    static constexpr std::string_view VIDEOREPORT_APPENDPAUSED = "VIDEOREPORT_APPENDPAUSED";
    static constexpr std::string_view KILL_NOTIFY = "KILL_NOTIFY";
    static constexpr std::string_view SECURE_PWD_SET_RESULT = "SECURE_PWD_SET_RESULT";
    static constexpr std::string_view SECURE_PWD_CLOSE_RESULT = "SECURE_PWD_CLOSE_RESULT";
    static constexpr std::string_view SECURE_PWD_MODIFY_RESULT = "SECURE_PWD_MODIFY_RESULT";
    // One of three values that end in `CLOSE_RESULT`. After `SECURE_PWD_` the shortest goes
    // straight on, this one adds `FORCE_` and the next adds `CANCEL_FORCE_`, which gives lengths
    // of 23, 29 and 36. Each is a separate event.
    static constexpr std::string_view SECURE_PWD_FORCE_CLOSE_RESULT =
        "SECURE_PWD_FORCE_CLOSE_RESULT";
    static constexpr std::string_view SECURE_PWD_CANCEL_FORCE_CLOSE_RESULT =
        "SECURE_PWD_CANCEL_FORCE_CLOSE_RESULT";
    static constexpr std::string_view SECURE_PWD_STATUS_CHANGE = "SECURE_PWD_STATUS_CHANGE";
    static constexpr std::string_view SECURE_PWD_OP_CANCEL = "SECURE_PWD_OP_CANCEL";
    static constexpr std::string_view SECURE_PWD_VALIDATE_RESULT = "SECURE_PWD_VALIDATE_RESULT";
    static constexpr std::string_view LOTTERY_GET_NEW_SYMBOL = "LOTTERY_GET_NEW_SYMBOL";
    static constexpr std::string_view BATTLE_DATAANL_DRAGON_KILLED = "BATTLE_DATAANL_DRAGON_KILLED";
    static constexpr std::string_view BATTLE_TEAMFIGHT_DAMAGE_UPDATE =
        "BATTLE_TEAMFIGHT_DAMAGE_UPDATE";
    static constexpr std::string_view GUILD_PLATFORM_GROUP_STATUS_CHANGE =
        "GUILD_PLATFORM_GROUP_STATUS_CHANGE";
    static constexpr std::string_view GUILD_PLATFORM_GROUP_OP_STATUS =
        "GUILD_PLATFORM_GROUP_OP_STATUS";
    // The outcome is part of the name here, not a flag sent with a common event. A listener for
    // this value alone hears nothing of `GUILD_GET_PLATFORM_GROUP_GUILD_ID_FAIL`; code that must
    // react to both has to name both.
    static constexpr std::string_view GUILD_GET_PLATFORM_GROUP_GUILD_ID_SUCCESS =
        "GUILD_GET_PLATFORM_GROUP_GUILD_ID_SUCCESS";
    static constexpr std::string_view GUILD_GET_PLATFORM_GROUP_GUILD_ID_FAIL =
        "GUILD_GET_PLATFORM_GROUP_GUILD_ID_FAIL";
    static constexpr std::string_view GUILD_SEND_INVITE_TO_PLATFORM_GROUP_SUCCESS =
        "GUILD_SEND_INVITE_TO_PLATFORM_GROUP_SUCCESS";
    // `REDENVELOPE` is one word here, while the `GUILD_RED_ENVELOPE_` names split it, so a search
    // for `RED_ENVELOPE` does not find this entry.
    static constexpr std::string_view GUILD_SEND_REDENVELOPE_MSG_SUCCESS =
        "GUILD_SEND_REDENVELOPE_MSG_SUCCESS";
    static constexpr std::string_view GUILD_PLATFORM_GROUP_SYNC_OPEN_ID =
        "GUILD_PLATFORM_GROUP_SYNC_OPEN_ID";
    static constexpr std::string_view GUILD_SEASON_RESET = "GUILD_SEASON_RESET";
    static constexpr std::string_view GUILD_ICON_USE = "GUILD_ICON_USE";
    static constexpr std::string_view GUILD_RED_ENVELOPE_NEW_DATA = "GUILD_RED_ENVELOPE_NEW_DATA";
    static constexpr std::string_view GUILD_RED_ENVELOPE_TAKEN_RECORD_NEW_DATA =
        "GUILD_RED_ENVELOPE_TAKEN_RECORD_NEW_DATA";
    static constexpr std::string_view GUILD_RED_ENVELOPE_RANK_CHG = "GUILD_RED_ENVELOPE_RANK_CHG";
    static constexpr std::string_view GUILD_RED_ENVELOPE_RAN_OUT = "GUILD_RED_ENVELOPE_RAN_OUT";
    static constexpr std::string_view MATCHING_SYSTEM_MATCHING_STATUS_CHANGE =
        "MATCHING_SYSTEM_MATCHING_STATUS_CHANGE";
    static constexpr std::string_view PLAYER_JOIN_TEAM = "PLAYER_JOIN_TEAM";
    static constexpr std::string_view PLAYER_JOIN_ROOM = "PLAYER_JOIN_ROOM";
    // `PLAYER_JOIN_TEAM` is a prefix of this value, 16 characters against 20, and
    // `PLAYER_JOIN_ROOM` stands in the same way to its `_ERR` name. With a prefix test, an `_ERR`
    // event would also pass for the plain one.
    static constexpr std::string_view PLAYER_JOIN_TEAM_ERR = "PLAYER_JOIN_TEAM_ERR";
    static constexpr std::string_view PLAYER_JOIN_ROOM_ERR = "PLAYER_JOIN_ROOM_ERR";
    static constexpr std::string_view GlobalNameVarChange = "GlobalNameVarChange";
    static constexpr std::string_view KillSysBattleMsgBoardcast = "KillSysBattleMsgBoardcast";
    static constexpr std::string_view CUSTOM_COMPETITION_NTF = "CUSTOM_COMPETITION_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_GET_ERROR = "CUSTOM_COMPETITION_GET_ERROR";
    static constexpr std::string_view CUSTOM_COMPETITION_STOP_NTF = "CUSTOM_COMPETITION_STOP_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_PREPARE_NTF =
        "CUSTOM_COMPETITION_PREPARE_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_ONCREATE_NTF =
        "CUSTOM_COMPETITION_ONCREATE_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_OB_INFO_NTF =
        "CUSTOM_COMPETITION_OB_INFO_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_INVITED_LIST_NTF =
        "CUSTOM_COMPETITION_INVITED_LIST_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_RECOMMEND_NTF =
        "CUSTOM_COMPETITION_TEAM_RECOMMEND_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_APPLYTOME_LIST_NTF =
        "CUSTOM_COMPETITION_APPLYTOME_LIST_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_CHG_NTF =
        "CUSTOM_COMPETITION_TEAM_CHG_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FRIEND_LIST_NTF =
        "CUSTOM_COMPETITION_FRIEND_LIST_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_SNS_FRIEND_LIST_NTF =
        "CUSTOM_COMPETITION_SNS_FRIEND_LIST_NTF";
    // Differs from `CUSTOM_COMPETITION_FRIEND_LIST_DEL_NTF` only at characters 32 to 34 of 38. The
    // `FRIEND_LIST` names ending in `_LIST_NTF` and `_LIST_CHG` are further values; none of them
    // stands for the whole group.
    static constexpr std::string_view CUSTOM_COMPETITION_FRIEND_LIST_ADD_NTF =
        "CUSTOM_COMPETITION_FRIEND_LIST_ADD_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FRIEND_LIST_DEL_NTF =
        "CUSTOM_COMPETITION_FRIEND_LIST_DEL_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_TIPS_NTF =
        "CUSTOM_COMPETITION_TEAM_TIPS_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FRIEND_LIST_CHG =
        "CUSTOM_COMPETITION_FRIEND_LIST_CHG";
    // Not the same as `CUSTOM_COMPETITION_APPLYTOME_LIST_NTF`, which writes `APPLYTOME` as one
    // word and adds `LIST`. Removing underscores before comparing would still leave them
    // different.
    static constexpr std::string_view CUSTOM_COMPETITION_APPLY_TO_ME_NTF =
        "CUSTOM_COMPETITION_APPLY_TO_ME_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_ATTENTION_SUCCESS =
        "CUSTOM_COMPETITION_ATTENTION_SUCCESS";
    static constexpr std::string_view CUSTOM_COMPETITION_NEW_ATTENTION_COUNT_NTF =
        "CUSTOM_COMPETITION_NEW_ATTENTION_COUNT_NTF";
    // Ends without `_SUCCESS`, while `CUSTOM_COMPETITION_CANCEL_SIGNUP_SUCCESS` has it. The names
    // follow no pattern that code could build them from, so use the constants and do not join
    // pieces of text at run time.
    static constexpr std::string_view CUSTOM_COMPETITION_CANCEL_ATTENTION =
        "CUSTOM_COMPETITION_CANCEL_ATTENTION";
    static constexpr std::string_view CUSTOM_COMPETITION_SIGNUP_SUCCESS =
        "CUSTOM_COMPETITION_SIGNUP_SUCCESS";
    static constexpr std::string_view CUSTOM_COMPETITION_CANCEL_SIGNUP_SUCCESS =
        "CUSTOM_COMPETITION_CANCEL_SIGNUP_SUCCESS";
    static constexpr std::string_view CUSTOM_COMPETITION_ACNT_HONOR_RSP =
        "CUSTOM_COMPETITION_ACNT_HONOR_RSP";
    static constexpr std::string_view CUSTOM_COMPETITION_HONOR_HISTORY_RSP =
        "CUSTOM_COMPETITION_HONOR_HISTORY_RSP";
    static constexpr std::string_view CUSTOM_COMPETITION_PAUSE_CHG = "CUSTOM_COMPETITION_PAUSE_CHG";
    static constexpr std::string_view CUSTOM_COMPETITION_DELAY_NTF = "CUSTOM_COMPETITION_DELAY_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_VERSION_UPDATE_NTF =
        "CUSTOM_COMPETITION_VERSION_UPDATE_NTF";
    // A prefix of `CUSTOM_COMPETITION_TEAM_CHG_NTF`, 27 characters against 31, and a separate
    // event. Leaving `_NTF` off by accident still compiles, because both identifiers exist, so the
    // compiler does not catch a mix-up of this pair.
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_CHG = "CUSTOM_COMPETITION_TEAM_CHG";
    static constexpr std::string_view CUSTOM_COMPETITION_OPPONET_ONLINE_NTF =
        "CUSTOM_COMPETITION_OPPONET_ONLINE_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_ROOM_OPPOMEMBER_CHG_NTF =
        "CUSTOM_COMPETITION_ROOM_OPPOMEMBER_CHG_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_ROOM_OUT_NTF =
        "CUSTOM_COMPETITION_ROOM_OUT_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_GAME_RECORD_NTF =
        "CUSTOM_COMPETITION_GAME_RECORD_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_RESULT_NTF =
        "CUSTOM_COMPETITION_RESULT_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_DELAY_OR_PAUSE_REDHOT_NTF =
        "CUSTOM_COMPETITION_DELAY_OR_PAUSE_REDHOT_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_LOG_NTF =
        "CUSTOM_COMPETITION_TEAM_LOG_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_HISTORY_NTF =
        "CUSTOM_COMPETITION_TEAM_HISTORY_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_STATISTIC_NTF =
        "CUSTOM_COMPETITION_TEAM_STATISTIC_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_COM_STATISTIC_NTF =
        "CUSTOM_COMPETITION_COM_STATISTIC_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_TEAM_BE_KICKED_NTF =
        "CUSTOM_COMPETITION_TEAM_BE_KICKED_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_VIEWTEAM_NTF =
        "CUSTOM_COMPETITION_VIEWTEAM_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_JOIN_HISTORY_NTF =
        "CUSTOM_COMPETITION_JOIN_HISTORY_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_CREATE_HISTORY_NTF =
        "CUSTOM_COMPETITION_CREATE_HISTORY_NTF";
    // Has `PAUSE` before `DELAY`, and `RED`; `CUSTOM_COMPETITION_DELAY_OR_PAUSE_REDHOT_NTF` has
    // them the other way round, and `REDHOT`. They are two values, and a listener for one does not
    // match the other.
    static constexpr std::string_view CUSTOM_COMPETITION_PAUSE_DELAY_RED_NTF =
        "CUSTOM_COMPETITION_PAUSE_DELAY_RED_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FACE2FACE_SELECT_MAP_NTF =
        "CUSTOM_COMPETITION_FACE2FACE_SELECT_MAP_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FACE2FACE_WAIT_SELECT_MAP_NTF =
        "CUSTOM_COMPETITION_FACE2FACE_WAIT_SELECT_MAP_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FACE2FACE_CANCEL_ROOM_NTF =
        "CUSTOM_COMPETITION_FACE2FACE_CANCEL_ROOM_NTF";
    // Stands among the `CUSTOM_COMPETITION_` names without their prefix, as `GAME_PICK_START` does
    // further down. Position in the list does not make a name part of a group.
    static constexpr std::string_view SERVER_TIME_NTF = "SERVER_TIME_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FLEX_MODE_INFO_NTF =
        "CUSTOM_COMPETITION_FLEX_MODE_INFO_NTF";
    static constexpr std::string_view CUSTOM_COMPETITION_FLEX_MODE_PREPARE =
        "CUSTOM_COMPETITION_FLEX_MODE_PREPARE";
    static constexpr std::string_view GAME_PICK_START = "GAME_PICK_START";
    static constexpr std::string_view CUSTOM_COMPETITION_PLATFORM_GROUP_STATUS_CHANGE =
        "CUSTOM_COMPETITION_PLATFORM_GROUP_STATUS_CHANGE";
    // The guild counterpart ends in `_OP_STATUS`, without `_CHANGE`, so swapping `GUILD_` for
    // `CUSTOM_COMPETITION_` does not turn one into the other. Passing a name by value stays cheap
    // at any length: the view copies a pointer and a length, not these 50 characters.
    static constexpr std::string_view CUSTOM_COMPETITION_PLATFORM_GROUP_OP_STATUS_CHANGE =
        "CUSTOM_COMPETITION_PLATFORM_GROUP_OP_STATUS_CHANGE";
};

}  // namespace plume
