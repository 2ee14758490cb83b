#pragma once

#include "engine/scene/component.h"

namespace plume {

class Node;

/// Settings for a whole subtree of a canvas: its opacity, and whether its controls take input.
/// Groups inside each other multiply their alphas and combine their switches, up to a group
/// that ignores its parents.
class CanvasGroup final : public Component {
public:
    /// From 0 (unseen) to 1; it multiplies the alpha of every graphic below.
    float alpha = 1;
    /// Whether the controls below respond.
    bool interactable = true;
    /// Whether the graphics below can be hit by the pointer.
    bool blocksRaycasts = true;
    /// Whether this group stops the effect of the groups above it.
    bool ignoreParentGroups = false;

    /// What all the enabled groups at and above a node say.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const Node& node);

    void Describe(Fields& fields) override;
};

}  // namespace plume
