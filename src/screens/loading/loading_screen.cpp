#include "screens/loading/loading_screen.h"

#include "engine/canvas/label.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/level_builder.h"

namespace plume {

void LoadingCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.Add("moveTime", moveTime);
}

void LoadingCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    DirarOdidIze::DataAPI(APIstatEvent::show_loading);
    Findd();
    Show();
}

void LoadingCtrl::Findd() {
    Pross = GetNode().Require(kBarPath);
    showText = GetNode().Require<Label>(kTextPath);
}

void LoadingCtrl::Show() {
    MoveBar(0);
    Tweens::Value(0, kBarTravel, moveTime, {this, &LoadingCtrl::MoveBar})
        .OnComplete({this, &LoadingCtrl::loadFinish});
}

void LoadingCtrl::MoveBar(float x) {
    Pross->SetAnchoredPosition({x, 0});
}

void LoadingCtrl::loadFinish() {
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Loading);
}

void LoadingCtrl::OnClose() {
    BaseUIForm::OnClose();
    // The way in until the main menu comes: with no menu to open, the current level starts.
    if (!Resources::TryLoad<Template>(UIFormName::Canvas_Main) && CTimerManager::HasInstance()) {
        CUIManager::Instance()->OpenForm(UIFormName::Canvas_Touch, false, true, false);
        GamePlayCtrl::Intance().Init();
        GamePlayCtrl::Intance().SpwanItem();
        return;
    }
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
}

}  // namespace plume
