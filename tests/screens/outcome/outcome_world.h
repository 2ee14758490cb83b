#pragma once

// The screens that end a level, over the form manager and the desktop's stand-in for the host,
// with small stand-ins for the screens of others that they call: the in-level screen, the main
// menu and the shop.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/component_registry.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/files_in_memory.h"
#include "ui/forms/base_ui_form.h"
#include "ui/forms/form_names.h"
#include "screens/outcome/level_outcome.h"
#include "screens/screen_links.h"
#include "../shop/shop_world.h"

namespace plume::test {

/// Seconds after which a popup stands open, its panel sprung to its size.
inline constexpr double kOpened = LevelOutcome::kOpenSeconds + 0.1;

/// The in-level screen as the popups see it: what its star label shows.
class HudStandIn final : public BaseUIForm, public LevelHud {
public:
    void RewardTwoStarAdd(int number) override { stars.push_back(number); }
    void GetShowADSTime() override { ++interstitialResets; }
    std::vector<int> stars;
    int interstitialResets = 0;
};

/// The main menu, which counts the wins that come home.
class HomeStandIn final : public BaseUIForm, public HomeScreen {
public:
    void SuccessReturnHome() override { ++winsHome; }
    void CheckBoxQueue() override {}
    int winsHome = 0;
};

/// The shop, which is only opened here; and a form to stand for a continue screen below a popup.
class ShopStandIn final : public BaseUIForm {};
class ContinueScreenStandIn final : public BaseUIForm {};

/// A form with nothing but its screen, under the registered name `screen`.
inline std::string BareForm(std::string_view screen) {
    return R"({ "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {}, ")" +
           std::string(screen) + R"(": {} } })";
}

/// The game's screens with the stand-ins of the in-level screen, the main menu and the shop,
/// and a record of the clock restarts that the popups ask of the in-level screen.
class OutcomeWorld : public ShopWorld {
public:
    explicit OutcomeWorld(IVec2 screen = {750, 1334}) : ShopWorld(screen) {
        ComponentRegistry& registry = ComponentRegistry::Instance();
        registry.Add<HudStandIn>("HudStandIn");
        registry.Add<HomeStandIn>("HomeStandIn");
        registry.Add<ShopStandIn>("ShopStandIn");
        registry.Add<ContinueScreenStandIn>("ContinueScreenStandIn");
        MountFiles({{"templates/UIForm/Canvas_Touch.json", BareForm("HudStandIn")},
                    {"templates/UIForm/Canvas_Main.json", BareForm("HomeStandIn")},
                    {"templates/UIForm/Canvas_Shop.json", BareForm("ShopStandIn")}});
        EventDispatcher::AddMessageListener(
            KeyName::GetAddTime,
            {kNoOwner, [this](const Notification& notification) {
                 clockRestarts.push_back(std::any_cast<int>(notification.Data));
             }});
        Prefs::SetInt(KeyName::gameLevel, 2);
        Prefs::SetInt(KeyName::Strength, 5);
    }

    /// Puts a stand-in form at the path, in place of its real template.
    static void StandIn(std::string_view path, std::string_view screen) {
        MountFiles({{"templates/" + std::string(path) + ".json", BareForm(screen)}});
    }

    /// Opens the in-level screen below the popups.
    HudStandIn& OpenHud() {
        HudStandIn* hud = Open<HudStandIn>(UIFormName::Canvas_Touch);
        Expect(hud != nullptr, "the in-level screen's stand-in opens");
        return *hud;
    }

    /// The host calls since the last look: each method's name, and for analytics the event.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> names;
        for (const HostCall& call : Host().TakeCalls()) {
            std::string name = call.method;
            if (call.method == "statEvent" || call.method == "showRewardAD" ||
                call.method == "showFullVideoAD") {
                const std::size_t at = call.method == "statEvent" ? 0 : 1;
                if (const auto* text = std::get_if<std::string>(&call.arguments.at(at))) {
                    name += " " + *text;
                }
            }
            names.push_back(std::move(name));
        }
        return names;
    }
    static bool Has(const std::vector<std::string>& calls, std::string_view call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::vector<int> clockRestarts;
};

}  // namespace plume::test
