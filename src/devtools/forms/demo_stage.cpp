#include "devtools/forms/demo_stage.h"

#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utilities/scene_utility.h"
#include "ui/effects/obj_3d_to_ui.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "gameplay/demos/orc_ctrl.h"
#include "gameplay/demos/role_ctrl.h"

namespace plume {

namespace {

/// The number that the load event carries, as the loaders check sends it.
constexpr int kLoadValue = 20;

}  // namespace

void DemoStage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("view", view);
    fields.Add("stagePrefab", stagePrefab);
    fields.Add("btnLoad", btnLoad);
    fields.Add("btnRun", btnRun);
    fields.Add("btnAttack", btnAttack);
    fields.Add("btnClose", btnClose);
}

void DemoStage::Created() {
    Utility::SetActiveEx(stagePrefab, false);
    if (btnLoad) btnLoad->onClick.Add({this, &DemoStage::LoadCharacter});
    if (btnRun) btnRun->onClick.Add({this, [this] { ChangeAll(OrcCtrl::Run); }});
    if (btnAttack) btnAttack->onClick.Add({this, [this] { ChangeAll(OrcCtrl::Attack); }});
    if (btnClose) btnClose->onClick.Add({this, &DemoStage::CloseForm});
}

void DemoStage::Started() {
    if (view && stagePrefab)
        view->SetData(stagePrefab.Get(), kViewHalfHeight, kViewDepth, kStagePosition);
}

Ref<Node> DemoStage::Stage() const {
    return view ? view->renderObj() : Ref<Node>();
}

void DemoStage::LoadCharacter() {
    EventDispatcher::Dispatch(RoleCtrl::kLoadEvent, kLoadValue);
    // A character comes on its template's layer; the view's camera draws the stage's.
    if (const Ref<Node> stage = Stage()) {
        const int layer = stage->Layer();
        stage->VisitTree([layer](Node& node) { node.SetLayer(layer); });
    }
}

void DemoStage::ChangeAll(int stateIndex) {
    const Ref<Node> stage = Stage();
    if (!stage) return;
    for (const Ref<OrcCtrl>& character : stage->GetComponentsInChildren<OrcCtrl>())
        character->ChangeState(stateIndex);
}

void DemoStage::CloseForm() {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

}  // namespace plume
