/*
 * Finds whether a parent's layout group places this node, and lays out again only while active.
 */
#include "ui/lists/layout_group.h"

#include "engine/scene/node.h"

namespace plume {

bool CLayoutGroup::isRootLayoutGroup() const {
    const Ref<Node> parent = GetNode().Parent();
    return !parent || !parent->GetComponent<LayoutGroup>();
}

void CLayoutGroup::SetDirty() {
    if (IsActive()) Layouts::ApplyAround(GetNode());
}

}  // namespace plume
