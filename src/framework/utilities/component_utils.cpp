/*
 * Puts a node's placement back to neutral, destroys a node's children, and maps numbers between
 * ranges.
 */
#include "framework/utilities/component_utils.h"

namespace plume::Utils {

void ResetRectTransform(Node& node) {
    node.SetAnchoredPosition(Vec2(0));
    // The anchored position carries no depth, so z is cleared separately, and written only when it
    // is not already 0.
    if (Vec3 position = node.LocalPosition(); position.z != 0) {
        position.z = 0;
        node.SetLocalPosition(position);
    }
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
}

void ResetTransform(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
}

void ClearAllChild(Node& node) {
    for (const Ref<Node>& child : node.Children()) child->Destroy();
}

float RangeToRange(float value, float orignalMin, float orignalMax, float targetMin,
                   float targetMax) {
    // From 0..10 to 100..200 the scale is 10: 5 gives 150, and 12 gives 220, past the end.
    const float scale = (targetMax - targetMin) / (orignalMax - orignalMin);
    return (value - orignalMin) * scale + targetMin;
}

}  // namespace plume::Utils
