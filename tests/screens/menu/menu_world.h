#pragma once

// The main menu over the form manager and the desktop's host, with the game's reward table and
// small stand-ins for the screens that the menu opens but others own.

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "resources/files_in_memory.h"
#include "ui/forms/form_names.h"
#include "gameplay/player/config_loader.h"
#include "screens/menu/chest_opening.h"
#include "screens/menu/main_menu.h"
#include "screens/shop/day_of_year.h"
#include "../shop/shop_world.h"

namespace plume::test {

/// A plain form in place of a screen that is not the menu's.
inline std::string StandIn(std::string_view extra = "") {
    return R"({ "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} )" +
           std::string(extra) + "} }";
}

class MenuWorld : public ShopWorld {
public:
    explicit MenuWorld(IVec2 screen = {750, 1334}) : ShopWorld(screen) {
        for (const std::string_view path : {UIFormName::Canvas_Touch, UIFormName::Canvas_MoreLives,
                                            UIFormName::Canvas_SettingForm}) {
            MountFiles({{"templates/" + std::string(path) + ".json", StandIn()}});
        }
        LoadTables();
        // A player who opened the menu earlier today: no greeting offer.
        Prefs::SetInt("user_login_day", TodayOfYear());
    }

    /// The reward table as the loading state reads it, from the stored copy once there is one.
    static void LoadTables() {
        PlayerDataManger& data = PlayerDataManger::Instance();
        data.userRewardConfigDTO.reset();
        data.RewardMap.clear();
        LoadConigDataMrg().LoadUserRewardFromLocal();
    }

    /// Kills the run and starts the next as the loading state does: the tables from their copy,
    /// and what a screen left owed paid.
    void KillAndRestart() {
        Kill();
        LoadTables();
        Owed().PayAll();
    }

    MainUiFormCtrl* OpenMenu() {
        MainUiFormCtrl* menu = Open<MainUiFormCtrl>(UIFormName::Canvas_Main);
        Frame();
        return menu;
    }
    static MainUiFormCtrl* Menu() {
        return Forms().GetForm<MainUiFormCtrl>(UIFormName::Canvas_Main);
    }
    static MainBoxOpenAutoCtrl* Chest() {
        return Forms().GetForm<MainBoxOpenAutoCtrl>(UIFormName::Canvas_MainBoxOpenAuto);
    }
    /// A node of the open menu.
    static Node& Of(std::string_view path) { return *Menu()->GetNode().Require(path); }
    static std::string Text(std::string_view path) {
        return Menu()->GetNode().Require<Label>(path)->Text();
    }

    /// The analytics events sent since the last look, by name.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const HostCall& call : Calls("statEvent"))
            names.push_back(std::get<std::string>(call.arguments[0]));
        return names;
    }
    /// Buys a product through the host's store, which answers after a moment.
    void Buy(std::string_view sku) {
        RadirAza::LaunchBillingFlow(sku);
        Run(DesktopHost::kAnswerDelaySeconds + 0.1);
    }
};

}  // namespace plume::test
