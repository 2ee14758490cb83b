/*
 * Replays a popup panel's opening scale, dropping tweens already on the panel so that two never
 * drive it together.
 */
#include "screens/social/popup_spring.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace plume {

void SpringOpen(const Ref<Node>& panel) {
    if (!panel) return;
    Tweens::Kill(panel);
    panel->SetLocalScale(Vec3(kPopupStartScale, kPopupStartScale, 1));
    Tweens::Scale(panel, Vec3(1), kPopupSpringSeconds).SetEase(Ease::OutBack);
}

}  // namespace plume
