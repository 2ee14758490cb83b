/*
 * Works out the sizes that a node's components ask for and runs the layout pass over trees of
 * nodes. Controllers register in one shared list; `Apply` orders it by depth and starts a tree at
 * the entries that no parent's group places, while `ApplyAround` climbs from a node to its tree's
 * root. A tree runs across first and then up and down, measuring before placing in both
 * directions. Measuring works from the children up, placing from the root down, and both go below
 * a node only when it has a group.
 */
#include "engine/canvas/layout_source.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace plume {

namespace {

bool Counts(const Component& component) {
    // The node's flag is brought up to date before any hook of a new tree runs, so a layout that
    // is enabled first already sees the switches of the components below it.
    return component.IsEnabled() && component.GetNode().IsActive();
}

// The order of the components doesn't matter, only priority and value. A negative value is skipped
// before it can raise `bestPriority`, so a high source without an opinion doesn't hide lower ones.
// With 40 and 60 at priority 1 and -1 at priority 2 the result is 60; if the last one said 10, it
// would be 10.
template <class Getter>
float Property(const Node& node, float fallback, Getter get) {
    float best = fallback;
    // Starts far below ordinary priorities, so the first source with an opinion replaces the
    // fallback instead of being compared with it.
    int bestPriority = -1000000;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (!source || !Counts(component)) continue;
        const int priority = source->LayoutPriority();
        if (priority < bestPriority) continue;
        const float value = get(*source);
        if (value < 0) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

struct Controllers {
    LayoutController* self = nullptr;
    LayoutController* group = nullptr;
    bool Any() const { return self || group; }
};

/// The controllers on a node that count: a size fitter and a group, each the first of its kind.
Controllers ControllersOn(Node& node) {
    Controllers found;
    if (!node.IsActive()) return found;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* controller = dynamic_cast<LayoutController*>(&component);
        if (!controller || !Counts(component)) continue;
        // The two kinds get separate slots because a node may both fit its own size and place its
        // children.
        LayoutController*& slot = controller->PlacesChildren() ? found.group : found.self;
        if (!slot) slot = controller;
    }
    return found;
}

void Calculate(Node& node, Axis axis) {
    if (!node.IsActive()) return;
    // Only a group reads its children's sizes, so the walk ends at a node without one. A
    // registered layout further down starts from its own entry in `Apply`.
    if (ControllersOn(node).group) {
        // The children go first, since the group's own calculation below adds up what they report.
        for (int i = 0; i < node.ChildCount(); ++i) Calculate(node.Child(i), axis);
    }
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        auto* source = dynamic_cast<LayoutSource*>(&component);
        if (!source || !Counts(component)) continue;
        if (axis == Axis::Horizontal) {
            source->CalculateLayoutInputHorizontal();
        } else {
            source->CalculateLayoutInputVertical();
        }
    }
}

void Control(Node& node, Axis axis) {
    const Controllers controllers = ControllersOn(node);
    if (!controllers.Any()) return;
    // The fitter goes before the group: it may resize this node's rectangle, and the group must
    // divide the final size.
    for (LayoutController* controller : {controllers.self, controllers.group}) {
        if (!controller) continue;
        if (axis == Axis::Horizontal) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    }
    // By now this node's group has set the children's rectangles, so nested controllers work
    // inside their final room for this axis.
    if (controllers.group) {
        for (int i = 0; i < node.ChildCount(); ++i) Control(node.Child(i), axis);
    }
}

/// Whether the node's parent places it, so that the node's layout runs as part of the parent's.
bool PlacedByParent(const Node& node) {
    const Ref<Node> parent = node.Parent();
    // Only a group counts. A child under a parent that merely fits its own size is the root of its
    // own tree.
    return parent && ControllersOn(*parent).group != nullptr;
}

int Depth(const Node& node) {
    int depth = 0;
    for (Ref<Node> at = node.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

// Holds plain pointers and owns nothing, so a controller has to be removed before it or its node
// goes away. `depth` is only meaningful once `Apply` has refreshed it.
struct Entry {
    LayoutController* controller;
    Node* node;
    int depth;
};

// A static inside the function is built at the first call, so registering doesn't depend on the
// order in which globals are set up.
std::vector<Entry>& Registered() {
    static std::vector<Entry> entries;
    return entries;
}

// Across is finished before up and down begins, so a source whose height depends on its width,
// such as wrapped text, can measure against the width just placed.
void ApplyTree(Node& root) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

}  // namespace

namespace LayoutSizes {

float Min(const Node& node, Axis axis) {
    return Property(node, 0, [axis](const LayoutSource& source) {
        return axis == Axis::Horizontal ? source.MinWidth() : source.MinHeight();
    });
}

float Preferred(const Node& node, Axis axis) {
    const float preferred = Property(node, 0, [axis](const LayoutSource& source) {
        return axis == Axis::Horizontal ? source.PreferredWidth() : source.PreferredHeight();
    });
    // Sources may disagree: a minimum of 80 beside a preferred size of 50 gives 80.
    return std::max(Min(node, axis), preferred);
}

float Flexible(const Node& node, Axis axis) {
    return Property(node, 0, [axis](const LayoutSource& source) {
        return axis == Axis::Horizontal ? source.FlexibleWidth() : source.FlexibleHeight();
    });
}

bool TakesPart(const Node& node) {
    if (!node.IsActive()) return false;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        const auto* ignorer = dynamic_cast<const LayoutIgnorer*>(&component);
        if (ignorer && component.IsEnabled() && ignorer->IgnoreLayout()) return false;
    }
    return true;
}

}  // namespace LayoutSizes

namespace Layouts {

void Add(LayoutController& controller, const Node& node) {
    std::vector<Entry>& entries = Registered();
    // Adding a controller twice keeps its one entry, so one `Remove` is enough to take it out.
    for (const Entry& entry : entries) {
        if (entry.controller == &controller) return;
    }
    entries.push_back({&controller, const_cast<Node*>(&node), 0});
}

void Remove(LayoutController& controller) {
    std::erase_if(Registered(),
                  [&](const Entry& entry) { return entry.controller == &controller; });
}

void Apply() {
    std::vector<Entry>& entries = Registered();
    // Depths are counted anew on each call because nodes may have moved to other parents since the
    // last one.
    for (Entry& entry : entries) entry.depth = Depth(*entry.node);
    // Outer trees first, since they size the rectangles that inner ones fill. The entries stay
    // nearly in order from frame to frame, and an insertion sort needs no buffer.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t j = i; j > 0 && entries[j - 1].depth > entries[j].depth; --j) {
            std::swap(entries[j - 1], entries[j]);
        }
    }
    const Node* last = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Node* node = entries[i].node;
        // A fitter and a group on one node make two entries; when they follow each other, the tree
        // runs once. Nodes inside a parent's group are left out because `ApplyTree` reaches them
        // from above.
        if (node == last || !node->IsActive() || PlacedByParent(*node)) continue;
        last = node;
        ApplyTree(*node);
    }
}

void ApplyAround(Node& node) {
    // The node needs no controller of its own: the climb only asks whether the parent has a group
    // that counts, and stops at the first node where it doesn't.
    Node* root = &node;
    while (PlacedByParent(*root)) root = root->Parent().Get();
    ApplyTree(*root);
}

}  // namespace Layouts

}  // namespace plume
