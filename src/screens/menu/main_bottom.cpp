/*
 * Keeps the current tab of the menu and draws it. Started finds the nodes, hooks the buttons and
 * shows the home tab; a tap that changes the tab then stores it, tells OnMoveTo and animates
 * through Show and FlushUI. Taps are ignored while isClickAble is false, so whoever clears it must
 * set it again.
 */
#include "screens/menu/main_bottom.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"

namespace plume {

void MainBottomCtrl::Started() {
    Find();
    AddListener();
    Show();
}

void MainBottomCtrl::Find() {
    const Node& bar = GetNode();
    ItemShop = bar.Require("Shop");
    ItemHome = bar.Require("Home");
    ItemRank = bar.Require("Rank");
    ShopText = bar.Require<Label>("Shop/Text");
    HomeText = bar.Require<Label>("Home/Text");
    RankText = bar.Require<Label>("Rank/Text");
    ShopIcon = bar.Require("Shop/icon");
    HomeIcon = bar.Require("Home/icon");
    RankIcon = bar.Require("Rank/icon");
    selectImg = bar.Require("select_img");
}

void MainBottomCtrl::AddListener() {
    ItemShop->Require<Button>()->onClick.Add({this, &MainBottomCtrl::OnShopClick});
    ItemHome->Require<Button>()->onClick.Add({this, &MainBottomCtrl::OnHomeClick});
    ItemRank->Require<Button>()->onClick.Add({this, &MainBottomCtrl::OnRankClick});
}

void MainBottomCtrl::Show() {
    // OnMoveTo is not called on this path, so the first tab is drawn without any page being moved.
    if (_tabType == MainTabType::None) {
        _tabType = MainTabType::Home;
        FlushUI(_tabType, 0);
        return;
    }
    FlushUI(_tabType, kSwitchSeconds);
}

void MainBottomCtrl::FlushUI(MainTabType tabType, float duration) {
    // Centres the markers on 0: with a spacing of 250, Shop (1) gives -250, Home (2) gives 0 and
    // Rank (3) gives 250.
    const float markerX = static_cast<float>(tabType) * kTabSpacing - 2 * kTabSpacing;
    const struct {
        MainTabType tab;
        Ref<Label> text;
        Ref<Node> icon;
    } items[] = {{MainTabType::Shop, ShopText, ShopIcon},
                 {MainTabType::Home, HomeText, HomeIcon},
                 {MainTabType::Rank, RankText, RankIcon}};

    // Stops what an earlier switch still runs, or two tweens would pull at the same marker, text
    // and icon. The targets below are absolute, so a switch broken off halfway still ends in the
    // right place.
    Tweens::Kill(selectImg);
    Vec3 marker = selectImg->LocalPosition();
    marker.x = markerX;
    for (const auto& item : items) {
        Tweens::Kill(item.text);
        Tweens::Kill(item.icon);
    }
    if (duration <= 0) {
        selectImg->SetLocalPosition(marker);
        for (const auto& item : items) {
            Color color = item.text->GetColor();
            color.a = item.tab == tabType ? 1.F : 0.F;
            item.text->SetColor(color);
            Vec3 place = item.icon->LocalPosition();
            place.y = item.tab == tabType ? kRaisedIcon : 0.F;
            item.icon->SetLocalPosition(place);
        }
        return;
    }
    Tweens::LocalMove(selectImg, marker, duration);
    for (const auto& item : items) {
        Color color = item.text->GetColor();
        color.a = item.tab == tabType ? 1.F : 0.F;
        Tweens::Property(item.text, &Label::GetColor, &Label::SetColor, color, duration);
        Vec3 place = item.icon->LocalPosition();
        place.y = item.tab == tabType ? kRaisedIcon : 0.F;
        Tweens::LocalMove(item.icon, place, duration);
    }
}

void MainBottomCtrl::OnShopClick() {
    if (!isClickAble) return;
    DirarOdidIze::DataAPI(APIstatEvent::click_home_shop);
    // Sent before Choose compares the tabs, so a tap on the shop tab is reported even when the
    // shop is already shown.
    DirarOdidIze::DataAPI(APIstatEvent::show_shop_page, {}, "home_tab");
    Choose(MainTabType::Shop);
}

void MainBottomCtrl::OnHomeClick() {
    if (!isClickAble) return;
    Choose(MainTabType::Home);
}

void MainBottomCtrl::OnRankClick() {
    if (!isClickAble) return;
    AudioManager::Instance().PlayTones(AudioTones::button_click);
    DirarOdidIze::DataAPI(APIstatEvent::click_home_rank);
    if (_tabType == MainTabType::Rank) return;
    _tabType = MainTabType::Rank;
    if (OnMoveTo) OnMoveTo(_tabType);
    Show();
}

void MainBottomCtrl::OnHomeTopShowClick() {
    if (!isClickAble) return;
    Choose(MainTabType::Shop);
}

void MainBottomCtrl::Choose(MainTabType tab) {
    AudioManager::Instance().PlayTones(AudioTones::button_click);
    if (_tabType == tab) return;
    // Stored before the call, so a listener that asks TabType gets the new tab.
    _tabType = tab;
    if (OnMoveTo) OnMoveTo(_tabType);
    Show();
}

}  // namespace plume
