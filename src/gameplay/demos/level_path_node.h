#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Label;
class Node;

/// One of five sibling buttons of a level path: together they show the group of five levels
/// that holds the player's level (1 to 5, 6 to 10, ...), each with its number and a marker of a
/// level passed, current or still ahead. The current one raises "ProsseShow" with its index
/// among its siblings.
class ItemCtrl final : public Component {
public:
    static constexpr std::string_view kTypeName = "ItemCtrl";
    static constexpr int kNodesAPath = 5;

    /// The level that the node at `siblingIndex` (0 to 4) shows while the player is at `level`.
    static int LevelOfNode(int level, int siblingIndex);

    /// Marker of a level still ahead.
    Ref<Node> weidao;
    /// Marker of the current level.
    Ref<Node> yidao;
    /// Marker of a passed level.
    Ref<Node> yiguo;
    Ref<Label> LevetText;

    /// Shows the node for the player's level now.
    void Show();

protected:
    void Started() override;
};

}  // namespace plume
