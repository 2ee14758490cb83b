/*
 * Opening parks both titles out of sight, and `ShowTitleType` then brings in one of them and
 * starts a single timer. Which timer handler runs is settled when the title is chosen, by asking
 * the slot row whether the box is full. Both loss paths leave `hadUIOpen` and `isStopTime` set, so
 * the hold passes on to the continue screen; only the late win clears them here.
 */
#include "screens/level/loss_banner_screen.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/timers/timer_manager.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

void BannersUICtrl::OnOpen() {
    BaseUIForm::OnOpen();
    Boxtitle = GetNode().Require("Bg/Boxtitle");
    Timetitle = GetNode().Require("Bg/Timetitle");
    for (const Ref<Node>& title : {Boxtitle, Timetitle}) {
        title->SetAnchoredPosition(kTitleAway);
        title->SetActive(false);
    }
}

void BannersUICtrl::OnClose() {
    BaseUIForm::OnClose();
    // The banner may close before its timer fires, and the handler must not run then. The timer
    // manager itself may already be gone by this point, hence the check.
    if (CTimerManager::HasInstance()) CTimerManager::Instance()->RemoveTimerSafely(m_timer);
}

void BannersUICtrl::ShowTitleType(int /*type*/, Action callback) {
    AudioManager::Instance().PlayTones(AudioTones::save_page);
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.hadUIOpen = true;
    data.isStopTime = true;
    CTimerManager& timers = *CTimerManager::Instance();
    // A repeated call replaces the running timer, so only one of the two handlers can follow.
    // `m_timer` is 0 when none is pending.
    timers.RemoveTimerSafely(m_timer);
    if (data.PlatformCtrl && data.PlatformCtrl->BannerCheckOutOfBox()) {
        DropIn(Boxtitle);
        m_timer = timers.AddTimer(kShowMilliseconds, 1, {this, &BannersUICtrl::OnBoxFullTimer});
        return;
    }
    m_callback = std::move(callback);
    DropIn(Timetitle);
    m_timer = timers.AddTimer(kShowMilliseconds, 1, {this, &BannersUICtrl::OnTimeUpTimer});
}

void BannersUICtrl::DropIn(const Ref<Node>& title) {
    title->SetActive(true);
    Tweens::AnchoredMove(title, {0, 0}, kDropSeconds).SetEase(Ease::OutBack);
}

void BannersUICtrl::OnBoxFullTimer(int /*sequence*/) {
    m_timer = 0;
    CUIManager& forms = *CUIManager::Instance();
    forms.CloseForm(UIFormName::Canvas_Banners);
    forms.OpenForm(UIFormName::Canvas_OutOfBox, false, true, false);
}

void BannersUICtrl::OnTimeUpTimer(int /*sequence*/) {
    m_timer = 0;
    CUIManager& forms = *CUIManager::Instance();
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (data.gameSuccese) {
        // The last triple went as the time ran out: the level is won, not lost, and the win's
        // own screens follow.
        data.hadUIOpen = false;
        data.isStopTime = false;
        forms.CloseForm(UIFormName::Canvas_Banners);
        return;
    }
    // The callback leaves the member before it runs, so the form no longer holds it while it
    // closes.
    const Action callback = std::move(m_callback);
    callback();
    forms.CloseForm(UIFormName::Canvas_Banners);
    forms.OpenForm(UIFormName::Canvas_TimeUp, false, true, false);
}

}  // namespace plume
