#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

/// The framework's helpers for nodes. An absent node, none at all or one that is gone, makes
/// each of them do nothing or answer none. Main thread only.
namespace plume::Utility {

/// Sets the node's own switch only when it differs, so that no enable or disable hooks run for
/// nothing. The UI shows and hides nodes through it.
void SetActiveEx(const Ref<Node>& node, bool wanted);
/// `SetActiveEx` for every child, in order.
void SetChildrenActive(const Ref<Node>& root, bool active);

/// The node at the path of names below the parent, or none.
Ref<Node> FindChild(const Ref<Node>& parent, std::string_view path);
Ref<Node> FindChildSafe(const Ref<Node>& parent, std::string_view path);
/// Walks the path's names down from the root, each the first child of exactly that name, and
/// stops at the first name that is missing: the deepest node reached, or none if that is the
/// root itself.
Ref<Node> FindChildByName(const Ref<Node>& root, std::string_view path);

/// The size of the world box around the node's mesh renderers and those of its active nodes
/// below, taken as the largest size on each axis; zero without any.
Vec3 GetGameObjectSize(Node& node);

/// The component of the node at the path below the parent, or none.
template <class T>
Ref<T> GetComponetInChild(const Ref<Node>& parent, std::string_view path) {
    const Ref<Node> found = FindChild(parent, path);
    return found ? found->GetComponent<T>() : Ref<T>();
}

}  // namespace plume::Utility
