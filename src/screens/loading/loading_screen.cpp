/*
 * A single value tween does two jobs: each step moves the strip and loads another small batch of
 * item models. When it completes, the form closes, and it is `OnClose`, not the tween, that opens
 * the main menu, so closing in another way leads there too.
 */
#include "screens/loading/loading_screen.h"

#include "engine/canvas/label.h"
#include "engine/content/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"

namespace plume {

void LoadingCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.Add("moveTime", moveTime);
}

void LoadingCtrl::Preload() {
    for (const std::string_view atlas : kAtlases) Resources::Preload<SpriteAtlas>(atlas);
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
    // Sets the strip at its start before the first tween step, and already loads the first batch.
    MoveBar(0);
    Tweens::Value(0, kBarTravel, moveTime, {this, &LoadingCtrl::MoveBar})
        .OnComplete({this, &LoadingCtrl::loadFinish});
}

// At two models a call, 349 models take 175 calls, so five seconds are enough down to about 35
// frames a second.
void LoadingCtrl::MoveBar(float x) {
    Pross->SetAnchoredPosition({x, 0});
    // 349 models in five seconds of frames, with room to spare.
    m_models.LoadNext(kModelsAFrame);
}

void LoadingCtrl::loadFinish() {
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_Loading);
}

void LoadingCtrl::OnClose() {
    BaseUIForm::OnClose();
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
}

}  // namespace plume
