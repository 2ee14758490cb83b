#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Label;
class Node;

/// The pages of the main menu, left to right from the shop, and the tab of each.
enum class MainTabType {
    None = 0,
    Shop = 1,
    Home = 2,
    Rank = 3,
};

/// The tab bar at the foot of the main menu: three tabs, a marker under the current one, and
/// the report of a change, which the menu answers by moving its pages. It starts on the home tab
/// on the first frame after the menu is made, so every opening of the menu shows the home page.
class MainBottomCtrl final : public Component {
public:
    static constexpr std::string_view kTypeName = "MainBottomCtrl";

    /// Canvas units between the markers of two neighbouring tabs.
    static constexpr float kTabSpacing = 250;
    /// How high the icon of the current tab stands above the others, in canvas units.
    static constexpr float kRaisedIcon = 16.5F;
    /// Seconds that the marker takes to reach a newly chosen tab.
    static constexpr float kSwitchSeconds = 0.5F;

    /// Shows the current tab: the home tab at once when there is none yet, else animated.
    void Show();
    /// Moves the marker under `tabType`, shows its text and raises its icon, over `duration`.
    void FlushUI(MainTabType tabType, float duration);

    void OnShopClick();
    void OnHomeClick();
    void OnRankClick();
    /// The coin counter at the top asks for the shop page: as the shop tab, without its reports.
    void OnHomeTopShowClick();

    MainTabType TabType() const { return _tabType; }

    /// False while the menu flies coins or stars: the tabs then do nothing.
    bool isClickAble = true;
    /// Told of each change of tab; the main menu sets it while it is open.
    Delegate<void(MainTabType)> OnMoveTo;

    Ref<Node> ItemShop, ItemHome, ItemRank;
    Ref<Label> ShopText, HomeText, RankText;
    Ref<Node> ShopIcon, HomeIcon, RankIcon;
    Ref<Node> selectImg;

protected:
    void Started() override;

private:
    void Find();
    void AddListener();
    void Choose(MainTabType tab);

    MainTabType _tabType = MainTabType::None;
};

}  // namespace plume
