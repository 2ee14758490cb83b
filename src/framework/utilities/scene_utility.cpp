/*
 * Switches, finds and measures nodes in the scene tree. The two path searches differ when a name
 * is missing: FindChild leaves the whole path to the node's own search, while FindChildByName
 * walks it here and may answer with a node part of the way down.
 */
#include "framework/utilities/scene_utility.h"

#include <optional>

#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"

namespace plume::Utility {

void SetActiveEx(const Ref<Node>& node, bool wanted) {
    if (node && node->IsActiveSelf() != wanted) node->SetActive(wanted);
}

void SetChildrenActive(const Ref<Node>& root, bool active) {
    if (!root) return;
    for (const Ref<Node>& child : root->Children()) SetActiveEx(child, active);
}

Ref<Node> FindChild(const Ref<Node>& parent, std::string_view path) {
    return parent ? parent->Find(path) : Ref<Node>();
}

Ref<Node> FindChildSafe(const Ref<Node>& parent, std::string_view path) {
    return FindChild(parent, path);
}

Ref<Node> FindChildByName(const Ref<Node>& root, std::string_view path) {
    if (!root) return {};
    Node* current = root.Get();
    for (const std::string_view name : Split(path, '/')) {
        Node* next = nullptr;
        // The search ends at the first match, so among siblings of the same name the earliest
        // wins.
        for (int i = 0; i < current->ChildCount() && !next; ++i) {
            if (current->Child(i).Name() == name) next = &current->Child(i);
        }
        if (!next) break;
        current = next;
    }
    // For "a/b/c" where b has no child c, the answer is b, so getting a node does not prove that
    // the whole path exists.
    return current == root.Get() ? Ref<Node>() : Ref<Node>(current);
}

Vec3 GetGameObjectSize(Node& node) {
    Vec3 size{0};
    const auto widen = [&size](const Ref<MeshRenderer>& renderer) {
        // Each axis is kept separately and positions are ignored: sizes (4, 1, 1) and (1, 3, 1)
        // give (4, 3, 1), however far apart the boxes are.
        if (const std::optional<Bounds> bounds = renderer->WorldBounds()) {
            size = glm::max(size, bounds->Size());
        }
    };
    // Should the search below meet this renderer again, the result stays the same, since only
    // maxima are kept.
    if (const Ref<MeshRenderer> own = node.GetComponent<MeshRenderer>()) widen(own);
    for (const Ref<MeshRenderer>& renderer :
         node.GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
        widen(renderer);
    }
    return size;
}

}  // namespace plume::Utility
