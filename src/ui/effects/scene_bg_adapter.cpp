/*
 * Sets a backdrop's size from its sprite and the screen's shape.
 */
#include "ui/effects/scene_bg_adapter.h"

#include "engine/canvas/sprite_image.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/node.h"

namespace plume {

void SceneBGAdapter::ChangeBGSize(SpriteImage& bg) {
    if (!bg.GetSprite()) return;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // Sprites are drawn one pixel to a canvas unit.
    const Vec2 spriteSize = bg.GetSprite()->NativeSize();
    Node& node = bg.GetNode();
    // With both anchors on one point, the size delta is the size itself.
    node.SetAnchors(node.AnchorMin(), node.AnchorMin());
    // The factor is 1 at 750 by 1334, and 2340 / 1920.96, about 1.22, at 1080 by 2340.
    node.SetSizeDelta(spriteSize * height / (width / kReferenceWidth * kReferenceHeight));
}

}  // namespace plume
