/*
 * Switches one node on and off; Init turns it off after the base singleton's own Init, so the
 * effect starts hidden however it was authored.
 */
#include "ui/effects/global_form.h"

#include "engine/scene/fields.h"
#include "framework/utilities/scene_utility.h"

namespace plume {

void GlobalForm::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("touchEffect", touchEffect);
}

void GlobalForm::Init() {
    CMonoSingleton<GlobalForm>::Init();
    DisableTouchEffect();
}

void GlobalForm::DisableTouchEffect() {
    Utility::SetActiveEx(touchEffect, false);
}

void GlobalForm::EnableTouchEffect() {
    Utility::SetActiveEx(touchEffect, true);
}

}  // namespace plume
