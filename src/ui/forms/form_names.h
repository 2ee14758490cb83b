#pragma once

#include <string_view>

namespace plume {

/// The template paths of the game's screens and developer canvases, by which the form manager
/// opens, finds and closes them. A path without "/" lies at the root of the built-in templates;
/// "UIForm/" holds the game's screens. Three names differ from their templates:
/// `Canvas_Banners`, `Canvas_SpecialOffer1` and `Canvas_SpecialOffer2`.
struct UIFormName {
    static constexpr std::string_view Canvas_Log = "Canvas_Log";
    static constexpr std::string_view Canvas_Debug = "Canvas_Debug";
    static constexpr std::string_view Canvas_Test = "Canvas_Test";
    static constexpr std::string_view Canvas_Loading = "UIForm/Canvas_Loading";
    static constexpr std::string_view Canvas_Main = "UIForm/Canvas_Main";
    static constexpr std::string_view Canvas_Shop = "UIForm/Canvas_Shop";
    static constexpr std::string_view Canvas_Touch = "UIForm/Canvas_Touch";
    static constexpr std::string_view Canvas_Success = "UIForm/Canvas_Success";
    static constexpr std::string_view Canvas_Fail = "UIForm/Canvas_Fail";
    static constexpr std::string_view Canvas_SettingForm = "UIForm/Canvas_SettingForm";
    static constexpr std::string_view Canvas_CashOut = "UIForm/Canvas_CashOut";
    static constexpr std::string_view Canvas_GifReward = "UIForm/Canvas_GifReward";
    static constexpr std::string_view Canvas_Puse = "UIForm/Canvas_Puse";
    static constexpr std::string_view Canvas_Banners = "UIForm/Canvas_BannersUI";
    static constexpr std::string_view Canvas_TimeUp = "UIForm/Canvas_TimeUp";
    static constexpr std::string_view Canvas_OutOfBox = "UIForm/Canvas_OutOfBox";
    static constexpr std::string_view Canvas_GameReward = "UIForm/Canvas_GameReward";
    static constexpr std::string_view Canvas_UnlockItem = "UIForm/Canvas_UnlockItem";
    static constexpr std::string_view Canvas_ItemBuy = "UIForm/Canvas_ItemBuy";
    static constexpr std::string_view Canvas_RearrangeItem = "UIForm/Canvas_RearrangeItem";
    static constexpr std::string_view Canvas_Toast = "UIForm/Canvas_Toast";
    static constexpr std::string_view Canvas_FailToStay = "UIForm/Canvas_FailToStay";
    static constexpr std::string_view Canvas_MainBoxOpenAuto = "UIForm/Canvas_MainBoxOpenAuto";
    static constexpr std::string_view Canvas_MoreLives = "UIForm/Canvas_MoreLives";
    static constexpr std::string_view Canvas_RankEditor = "UIForm/Canvas_RankEditor";
    static constexpr std::string_view Canvas_SpecialOffer1 = "UIForm/Canvas_SpeChristsOffer";
    static constexpr std::string_view Canvas_SpecialOffer2 = "UIForm/Canvas_MasChristsOffer";
};

/// The older table of bundle paths: developer forms, and forms that the game has no template
/// for. The bundle layer lower-cases them, so their mixed letter case does not matter.
struct CUIID {
    static constexpr std::string_view Canvas_Log =
        "assets/gamecore/bundle/debug/ui/Canvas_Log.prefab";
    static constexpr std::string_view Canvas_Debug =
        "assets/gamecore/bundle/debug/ui/canvas_debug.prefab";
    static constexpr std::string_view Canvas_Test =
        "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab";
    static constexpr std::string_view Canvas_Dump_Res =
        "assets/gamecore/bundle/debug/UI/Canvas_Dump_Res.prefab";
    static constexpr std::string_view Canvas_GoogleSDK =
        "assets/bundle/debug/UI/Canvas_GoogleSDK.prefab";
    static constexpr std::string_view Canvas_Main = "assets/bundle/prefabs/kord/Canvas_Main.prefab";
    static constexpr std::string_view Canvas_Level =
        "assets/bundle/prefabs/kord/Canvas_Level.prefab";
    static constexpr std::string_view Canvas_Play = "assets/bundle/prefabs/kord/Canvas_Play.prefab";
    static constexpr std::string_view Canvas_PopupTips =
        "assets/bundle/prefabs/kord/Canvas_PopupTips.prefab";
    static constexpr std::string_view Canvas_Guide =
        "assets/bundle/prefabs/kord/Canvas_Guide.prefab";
    static constexpr std::string_view Canvas_Setting =
        "assets/bundle/prefabs/kord/Canvas_Setting.prefab";
};

}  // namespace plume
