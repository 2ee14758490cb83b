#include "ui/effects/ui_button_tween.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void UIButtonTween::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("target", target);
    fields.Add("tweenScale", tweenScale);
}

Node& UIButtonTween::tweenTrans() {
    if (!target) target = GetNode();
    return *target;
}

void UIButtonTween::OnPointerDown(PointerEventData& /*event*/) {
    Node& node = tweenTrans();
    // The rest size is 1, so that a press during a press never grows it twice.
    node.SetLocalScale(Vec3(1));
    _originalScale = node.LocalScale();
    node.SetLocalScale({tweenScale.x, tweenScale.y, 1});
}

void UIButtonTween::OnPointerUp(PointerEventData& /*event*/) {
    tweenTrans().SetLocalScale(_originalScale);
}

}  // namespace plume
