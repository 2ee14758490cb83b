#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

/// Helpers for components and placements.
namespace plume::Utils {

/// The node's component of the class, added when it has none.
template <class T>
Ref<T> AddMissingComponent(Node& node) {
    if (Ref<T> found = node.GetComponent<T>()) return found;
    return node.template AddComponent<T>();
}

/// Anchored position, rotation and scale back to none.
void ResetRectTransform(Node& node);
/// Local position, rotation and scale back to none.
void ResetTransform(Node& node);
/// Destroys every child at the end of the frame.
void ClearAllChild(Node& node);

/// Maps the value from one range to another in single precision, unclamped; a range of no width
/// gives a result that is not finite.
float RangeToRange(float value, float orignalMin, float orignalMax, float targetMin,
                   float targetMax);

}  // namespace plume::Utils
