// The in-level screen's buttons: pause, the four boosters with their guards, counts and
// cool-downs, the freeze of the clock, and the unlock of a booster with its starter stock.

#include <string>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "resources/sprites/sprite_lookup.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/booster_button_view.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/main_component.h"
#include "gameplay/player/player_data.h"
#include "screens/level/in_level_screen.h"
#include "screens/level/unlock_flight.h"
#include "screens/level/unlock_popup.h"

namespace plume {
namespace {

// Takes each booster tap through guards, a click sound and an unlock check, then opens the
// purchase popup if the stock is gone or runs the effect with a cool-down drawn on the button's
// mask. The busy flags go up here and come down when the tween ends, or earlier when an action is
// cut short. Counts live in PlayerDataManger and unlocks in the preferences, so both outlast this
// screen. UnlockItemCheck hands an OwedRewards ticket to the unlock popup, and UnlockItemAnim
// settles the ticket it is given when its icon lands.
constexpr std::string_view kDialogAtlas = "Atlas/dialog";
constexpr std::string_view kUnlockEffectPath = "Effect/UnlockItemEffect";

std::string AnalyticsLevel() {
    return std::to_string(PlayerDataManger::Instance().GameLevel());
}

// Reads the count as it stands at this moment, so a sum built on it should be written back at
// once. A type outside the four gives 0.
int CountOf(UnlockType type) {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    switch (type) {
        case UnlockType::UnlockTips:
            return data.TipsNumber();
        case UnlockType::UnlockRevoke:
            return data.RevokeNumber();
        case UnlockType::UnlockFreeze:
            return data.FreezeNumber();
        case UnlockType::UnlockOutOfOrder:
            return data.OutOfOrderNumber();
    }
    return 0;
}

// Takes the new total, not a change: to add 2 to a stock of 3, pass 5.
void SetCount(UnlockType type, int count) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    switch (type) {
        case UnlockType::UnlockTips:
            data.TipsNumber(count);
            break;
        case UnlockType::UnlockRevoke:
            data.RevokeNumber(count);
            break;
        case UnlockType::UnlockFreeze:
            data.FreezeNumber(count);
            break;
        case UnlockType::UnlockOutOfOrder:
            data.OutOfOrderNumber(count);
            break;
    }
}

std::string_view DialogSprite(UnlockType type) {
    switch (type) {
        case UnlockType::UnlockTips:
            return "dialog_icon_hint";
        case UnlockType::UnlockRevoke:
            return "dialog_icon_return";
        case UnlockType::UnlockFreeze:
            return "dialog_icon_freeze";
        case UnlockType::UnlockOutOfOrder:
            return "dialog_icon_random";
    }
    return {};
}

// While PlatformCtrl is unset nothing counts as flying, so this check alone does not block a tap.
bool IsFlying() {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    return data.PlatformCtrl && data.PlatformCtrl->isFlying;
}

}  // namespace

void TouchUIForm::PlayClick() const {
    AudioManager::Instance().PlayTones(AudioTones::button_click);
}

// Judges by the stored key and not by the current level: UnlockItemCheck writes 1 there when the
// booster is granted.
bool TouchUIForm::IsUnlocked(UnlockType type) {
    return Prefs::GetInt(BoosterOf(type).lockKey) > 0;
}

// The kill comes first because a tween still running on the mask would overwrite the new fill on
// its next step. A fill of 1 covers the button, 0 clears it.
void TouchUIForm::SetMask(const Ref<SpriteImage>& mask, float fill) {
    Tweens::Kill(mask);
    mask->SetFillAmount(fill);
}

// The completion callback keeps a reference to the flag, so pass a member of this form; a local
// variable would be gone by the time the tween ends.
void TouchUIForm::CoolDown(const Ref<SpriteImage>& mask, bool& busy) {
    busy = true;
    SetMask(mask, 1);
    Tweens::Property(mask, &SpriteImage::FillAmount, &SpriteImage::SetFillAmount, 0.F,
                     kCoolDownSeconds)
        .OnComplete({this, [this, mask, &busy] {
                         mask->SetFillAmount(0);
                         busy = false;
                     }});
}

// onClose may run before this method returns, when there is no popup. A caller must therefore
// raise its busy flag before the call, as TipsBtnOnclicke does; raised afterwards, the flag would
// stay up.
void TouchUIForm::OpenPurchase(UnlockType type, Action onClose) {
    CUIManager& forms = *CUIManager::Instance();
    forms.OpenForm(UIFormName::Canvas_ItemBuy, false, true, false);
    BoosterPurchase* popup = forms.GetForm<BoosterPurchase>(UIFormName::Canvas_ItemBuy);
    if (!popup) {
        // No popup, no close to end the wait: the button stays usable.
        onClose();
        return;
    }
    popup->Show(static_cast<int>(type), std::move(onClose));
}

void TouchUIForm::PuaseBtnOnclicke(PointerEventData& /*data*/) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (data.gameSuccese || data.eliminating || isTiping) return;
    // Both flags go up before the form opens. A second tap then stops at the guard above through
    // eliminating, and pause_open keeps the hint button quiet.
    data.eliminating = true;
    data.pause_open = true;
    PlayClick();
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Puse, false, true, false);
    DirarOdidIze::DataAPI(APIstatEvent::click_pause);
}

void TouchUIForm::TipsBtnOnclicke(PointerEventData& /*data*/) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (isTiping || data.pause_open) return;
    // Leaves before the click lock is taken, the sound is played or a hint is spent. Without a row
    // the test is skipped, and the later check of PlatformCtrl ends the tap.
    if (data.PlatformCtrl && !data.PlatformCtrl->OnPlaceObjSame()) {
        Log::Info("平台上6个的物体没有相同的");
        return;
    }
    // The order counts: the chain stops at its first true term, so TakeClickLock is not called
    // while something is flying, but it is called before btnNotCanOn is looked at.
    if (IsFlying() || !Main::TakeClickLock() || btnNotCanOn) return;
    PlayClick();
    data.TipsGo.clear();
    if (!IsUnlocked(UnlockType::UnlockTips)) return;
    // From here each way out has to lower the flag: the close of the purchase popup, a failed
    // Tips, or the end of the cool-down. One missed path would leave the hint button dead.
    isTiping = true;
    if (data.TipsNumber() <= 0) {
        OpenPurchase(UnlockType::UnlockTips, {this, [this] { isTiping = false; }});
        return;
    }
    // The row says whether an item went; only then is a hint spent.
    if (!data.PlatformCtrl || !data.PlatformCtrl->Tips()) {
        isTiping = false;
        return;
    }
    // Cannot fall below zero, since a count of 0 or less went to the purchase above: 1 becomes 0,
    // and the next tap opens the popup.
    data.TipsNumber(data.TipsNumber() - 1);
    DirarOdidIze::DataAPI(APIstatEvent::click_tool_automatch, AnalyticsLevel());
    CoolDown(TipsBtnMask, isTiping);
}

void TouchUIForm::RetractBtnOnclicke(PointerEventData& /*data*/) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // With nothing to take back the tap is refused while stock remains. At a count of 0 it goes
    // on, so that the purchase popup can still be reached.
    if (!isCanRetract && data.RevokeNumber() != 0) return;
    if (isRetracting || IsFlying() || !Main::TakeClickLock() || btnNotCanOn) return;
    PlayClick();
    if (!IsUnlocked(UnlockType::UnlockRevoke)) return;
    if (data.RevokeNumber() <= 0) {
        OpenPurchase(UnlockType::UnlockRevoke, {});
        return;
    }
    if (data.PlatformCtrl) data.PlatformCtrl->RetractOneItem();
    isRetracting = true;
    SetMask(RetractBtnMask, 1);
    // Read after RetractOneItem on purpose: a count of 0 or less has already left above, so this
    // is true only if the stock reached 0 during that call.
    const bool ranOut = data.RevokeNumber() == 0;
    // Each step reads isCanRetract afresh, while ranOut stays as it was at the tap. If nothing
    // more can be retracted and stock remains, the mask keeps its fill instead of clearing. The id
    // links this plain value tween to the mask, the key that SetMask kills by.
    Tweens::Value(1, 0, kCoolDownSeconds,
                  {this,
                   [this, ranOut](float fill) {
                       if (isCanRetract || ranOut) RetractBtnMask->SetFillAmount(fill);
                   }})
        .SetId(RetractBtnMask)
        .OnComplete({this, &TouchUIForm::EndRetract});
}

// Picks the final fill from the state now, not from the one at the tap. With nothing to retract, a
// count of 2 leaves the mask at 1, and a count of 0 clears it because the button then leads to the
// purchase.
void TouchUIForm::EndRetract() {
    isRetracting = false;
    const int count = PlayerDataManger::Instance().RevokeNumber();
    RetractBtnMask->SetFillAmount(isCanRetract || count <= 0 ? 0.F : 1.F);
}

void TouchUIForm::IsCanRetract(const Notification& notification) {
    // The pointer form of any_cast gives null for another payload type, and the flag then keeps
    // its value.
    if (const bool* can = std::any_cast<bool>(&notification.Data)) isCanRetract = *can;
    // During a cool-down just the flag is stored, and EndRetract applies it later. Calling SetMask
    // here would kill the tween whose completion lowers isRetracting.
    if (!IsUnlocked(UnlockType::UnlockRevoke) || isRetracting) return;
    const int count = PlayerDataManger::Instance().RevokeNumber();
    SetMask(RetractBtnMask, isCanRetract || count == 0 ? 0.F : 1.F);
}

void TouchUIForm::FreezeBtnOnClick(PointerEventData& /*data*/) {
    if (isFreezing) return;
    PlayerDataManger& data = PlayerDataManger::Instance();
    PlayClick();
    if (!IsUnlocked(UnlockType::UnlockFreeze)) return;
    if (data.FreezeNumber() <= 0) {
        OpenPurchase(UnlockType::UnlockFreeze, {});
        return;
    }
    DirarOdidIze::DataAPI(APIstatEvent::click_tool_delay, AnalyticsLevel());
    AudioManager::Instance().PlayTones(AudioTones::freeze);
    // OnClockTick skips Countdown while this is set, so hadGoTime stands still. The mask's tween
    // doubles as the freeze's timer: its completion calls EndFreeze.
    isFreezing = true;
    SetMask(FreezeBtnMask, 1);
    FadeFrost(1);
    // The handle is kept so that ResetFreeze can cut the freeze short when the clock restarts.
    freezeTween = Tweens::Property(FreezeBtnMask, &SpriteImage::FillAmount,
                                   &SpriteImage::SetFillAmount, 0.F, kFreezeSeconds)
                      .OnComplete({this, &TouchUIForm::EndFreeze});
    data.FreezeNumber(data.FreezeNumber() - 1);
}

void TouchUIForm::EndFreeze() {
    isFreezing = false;
    FreezeBtnMask->SetFillAmount(0);
    FadeFrost(0);
}

// Brings about by hand the state that EndFreeze leaves, so the result is the same whether or not a
// freeze was running. The null checks allow a call before Find has filled the nodes.
void TouchUIForm::ResetFreeze() {
    freezeTween.Kill();
    freezeTween = {};
    isFreezing = false;
    if (FreezeBtnMask) SetMask(FreezeBtnMask, 0);
    if (FreezeMask) FadeFrost(0);
}

void TouchUIForm::FadeFrost(float alpha) {
    // The frost is the raw image's tint with the rim of ice over it: a group fades them as one.
    const Ref<CanvasGroup> frost = FreezeMask->GetNode().GetComponent<CanvasGroup>();
    if (!frost) {
        Tweens::Kill(FreezeMask);
        Tweens::Property(FreezeMask, &Graphic::GetColor, &Graphic::SetColor,
                         FreezeMask->GetColor().WithAlpha(alpha), kFrostFadeSeconds);
        return;
    }
    // A fade-in may still be running when the fade-out starts; without the kill both would write
    // alpha.
    Tweens::Kill(frost);
    Tweens::Property(
        frost, &CanvasGroup::alpha, [](CanvasGroup& group, float value) { group.alpha = value; },
        alpha, kFrostFadeSeconds);
}

void TouchUIForm::OutOfOrderBtnOnclicke(PointerEventData& /*data*/) {
    if (isOutOfing || IsFlying() || !Main::TakeClickLock() || btnNotCanOn) return;
    PlayClick();
    if (!IsUnlocked(UnlockType::UnlockOutOfOrder)) return;
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Read once, before SetOutOfNoFree is called, because it decides two things: whether an empty
    // stock may go on, and which branch pays below.
    const bool free = TouchDownItem::IsOutOfFree();
    if (data.OutOfOrderNumber() <= 0 && !free) {
        OpenPurchase(UnlockType::UnlockOutOfOrder, {});
        return;
    }
    // Raises isOutOfing before the dispatch, so code that runs in answer to the event already
    // finds the button busy.
    CoolDown(OutOfOrderBtnMask, isOutOfing);
    EventDispatcher::Dispatch(KeyName::OutOfOrderFeatures);
    if (free) {
        // The free shuffle goes before the stock; writing the count back refreshes the views.
        TouchDownItem::SetOutOfNoFree();
        data.OutOfOrderNumber(data.OutOfOrderNumber());
    } else {
        // With no free shuffle a stock of 3 becomes 2; with one, the branch above leaves it at 3.
        data.OutOfOrderNumber(data.OutOfOrderNumber() - 1);
    }
    DirarOdidIze::DataAPI(APIstatEvent::click_tool_reorder, AnalyticsLevel());
}

// The unlocks.

void TouchUIForm::UnlockItemCheck(const Notification& /*notification*/) {
    const int level = PlayerDataManger::Instance().GameLevel();
    for (const BoosterFacts& booster : kBoosters) {
        // Passes a booster whose level is reached and whose key is still 0. At level 5, an
        // unlockLevel of 5 passes and one of 6 waits.
        if (booster.unlockLevel > level || Prefs::GetInt(booster.lockKey) != 0) continue;
        // The starter stock is the player's from this frame on: owed until its icon lands, and
        // paid by whichever close comes first if it never does.
        const OwedRewards::Ticket ticket =
            OwedRewards::Instance().Owe({{booster.reward, kStarterStock}});
        // Written after the debt is recorded and before the popup opens, so a further check skips
        // this booster and does not owe its stock twice.
        Prefs::SetInt(booster.lockKey, 1);
        CUIManager& forms = *CUIManager::Instance();
        forms.OpenForm(UIFormName::Canvas_UnlockItem, false, true, false);
        if (UnlockItemCtrl* popup = forms.GetForm<UnlockItemCtrl>(UIFormName::Canvas_UnlockItem)) {
            popup->Show(booster.type, ticket);
        } else {
            OwedRewards::Instance().Pay(ticket);
        }
        // One booster per notification: a second one that is due waits for the next check.
        return;
    }
}

void TouchUIForm::UnlockItemAnim(UnlockType type, int addNum, OwedRewards::Ticket ticket) {
    if (!m_unlockItemEffect) m_unlockItemEffect = Resources::Load<Template>(kUnlockEffectPath);
    const Ref<Node> effect = m_unlockItemEffect->Instantiate();
    effect->SetParent(m_scoreRoot, Keep::World);
    Ref<Node> button;
    switch (type) {
        case UnlockType::UnlockTips:
            button = TipsBtn;
            break;
        case UnlockType::UnlockRevoke:
            button = RetractBtn;
            break;
        case UnlockType::UnlockFreeze:
            button = FreezeBtn;
            break;
        case UnlockType::UnlockOutOfOrder:
            button = OutOfOrderBtn;
            break;
    }
    if (const Ref<SpriteImage> icon = effect->Require<SpriteImage>("content/icon")) {
        icon->SetSprite(ResManager::Instance().ResSprite(DialogSprite(type), kDialogAtlas));
    }
    // Listed before the flight starts, so that OnClose can find and pay a ticket whose icon is
    // still on its way.
    if (ticket != OwedRewards::kNoTicket) m_unlockTickets.push_back(ticket);
    effect->Require<UnlockItemEffectCtrl>()->Init(button->Require("icon"),
                                                  {this, [this, type, addNum, ticket] {
                                                       // Without a ticket the count is read at landing, not
                                                       // at the start: if 3 drops to 2 during the flight
                                                       // and addNum is 2, the result is 4. With a ticket
                                                       // addNum is not used, and the ticket alone settles
                                                       // the amount.
                                                       if (ticket == OwedRewards::kNoTicket) {
                                                           SetCount(type, CountOf(type) + addNum);
                                                           return;
                                                       }
                                                       // Taken off the list before the payment, so OnClose
                                                       // does not pay the same ticket again.
                                                       std::erase(m_unlockTickets, ticket);
                                                       OwedRewards::Instance().Pay(ticket);
                                                   }});
}

}  // namespace plume
