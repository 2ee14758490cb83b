/*
 * Draws the amounts of a pending chest row on opening and adds them to the player's data when the
 * claim button is pressed. Show leaves the amounts in the members that the claim reads, so the
 * player gets what was shown and not a second draw. The claim leaves the coins to the main menu if
 * that is open, passes the row to CofigUseSucces and clears it.
 */
#include "screens/shop/gift_reward.h"

#include <array>
#include <string>

#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"
#include "screens/screen_links.h"

namespace plume {

namespace {

/// A fixed amount above 0, else one drawn from the minimum up to but without the maximum when
/// both are above 0, else none.
int Draw(int fixed, int min, int max) {
    // A fixed 0 with minimum 2 and maximum 5 gives 2, 3 or 4; a fixed 3 gives 3 whatever the
    // range; a fixed 0 with minimum 0 gives nothing, even with a maximum of 5.
    if (fixed > 0) return fixed;
    if (min > 0 && max > 0) return Random::Range(min, max);
    return 0;
}

/// The reward items and their amount labels, in the order hint, undo, freeze, shuffle, coins.
constexpr std::array<std::string_view, 5> kItems{"Root/ItemAll/Item1", "Root/ItemAll/Item2",
                                                 "Root/ItemAll/Item3", "Root/ItemAll/Item4",
                                                 "Root/ItemAll/Item5"};
// Must follow the order of kItems and of the amounts in Show, as one index picks from all three.
constexpr std::array<std::string_view, 5> kLabels{
    "Root/ItemAll/Item1/TipsNumber", "Root/ItemAll/Item2/RevokeNumber",
    "Root/ItemAll/Item3/RevokeNumber", "Root/ItemAll/Item4/OutOrderNumber",
    "Root/ItemAll/Item5/GoldNumber"};

}  // namespace

void GifRewardCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_claim = GetNode().Require("Root/ClaimBtn");
    UIEventListener::AddOnClickListener(*m_claim, {this, &GifRewardCtrl::ClaimBtnOnclicke});
    Show();
}

void GifRewardCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (m_claim)
        UIEventListener::RemoveOnClickListener(*m_claim, {this, &GifRewardCtrl::ClaimBtnOnclicke});
}

void GifRewardCtrl::Show() {
    const RewardConfigDTO* row = PlayerDataManger::Instance().Level_Star_RewardConfigDTO;
    if (row == nullptr) return;
    AddTipsNumber = Draw(row->tipsCoin, row->tipsMin, row->tipsMax);
    AddRevoke = Draw(row->retractCoin, row->retractMin, row->retractMax);
    AddFreeze = Draw(row->freezeCoin, row->freezeMin, row->freezeMax);
    AddOutOrderNumber = Draw(row->orderCoin, row->orderMin, row->orderMax);
    AddGolsCoint = Draw(row->goldCoin, row->goldMin, row->goldMax);
    const std::array<int, 5> amounts{AddTipsNumber, AddRevoke, AddFreeze, AddOutOrderNumber,
                                     AddGolsCoint};
    const Node& root = GetNode();
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // An item with an amount of 0 is hidden, and its label is left alone.
        root.Require(kItems[i])->SetActive(amounts[i] > 0);
        if (amounts[i] > 0)
            root.Require<Label>(kLabels[i])->SetText("+" + std::to_string(amounts[i]));
    }
}

void GifRewardCtrl::ClaimBtnOnclicke(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    CUIManager& forms = *CUIManager::Instance();
    forms.CloseForm(UIFormName::Canvas_GifReward);
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The boosters are added here directly. The coins wait for the branch below, since adding them
    // here as well would pay them twice when the main menu flies them.
    data.TipsNumber(data.TipsNumber() + AddTipsNumber);
    data.RevokeNumber(data.RevokeNumber() + AddRevoke);
    data.FreezeNumber(data.FreezeNumber() + AddFreeze);
    data.OutOfOrderNumber(data.OutOfOrderNumber() + AddOutOrderNumber);
    // Null while the main menu is closed, which decides how the coins are paid and whether the
    // chest queue is checked.
    HomeScreen* home = forms.GetForm<HomeScreen>(UIFormName::Canvas_Main);
    if (AddGolsCoint > 0) {
        // The main menu flies the coins in; without it nobody would, and they are paid now.
        if (home)
            EventDispatcher::Dispatch(KeyName::AddGoldAnimShow, AddGolsCoint);
        else
            data.GameGold(data.GameGold() + AddGolsCoint);
    }
    if (RewardConfigDTO* row = data.Level_Star_RewardConfigDTO) data.CofigUseSucces(*row);
    if (home) home->CheckBoxQueue();
    data.Level_Star_RewardConfigDTO = nullptr;
}

}  // namespace plume
