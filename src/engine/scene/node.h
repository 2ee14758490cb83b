#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Which placement a node keeps when it gets a new parent.
enum class Keep { Local, World };
/// Whether a search looks into inactive nodes.
enum class Search { ActiveOnly, All };

/// A thing in the scene: a name, a placement, components and children, all of which it owns.
///
/// A node on a canvas also has a rectangle, which hangs in its parent's by two anchors. It gets
/// one when any of the rectangle's values is first set. Rectangles and world placements are
/// computed on demand, so they are right at any moment.
class Node final : public Object {
public:
    /// Makes an empty, active node: on its parent's layer, or at the top of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    /// Copies the node with its components and children into the scene, keeping the local
    /// placement. Described references to the inside of the tree point into the copy.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    /// Destroys the node and its children at the end of the frame. Until then all stays as it is.
    void Destroy();
    /// Whether `Destroy` has been called on it or on a node above it.
    bool IsDoomed() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of its tree down to it, for messages.
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    /// From 0 to 31. Children keep their own.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    /// The node's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and every node above it are switched on. Never true inside a template.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    // The tree

    /// Empty at the top of the scene.
    Ref<Node> Parent() const;
    /// Makes it the last child of the parent, or with none a top node of the scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const;
    /// The children as they are now, so the tree may be changed while they are walked.
    std::vector<Ref<Node>> Children() const;

    int SiblingIndex() const;
    /// An index beyond either end stops there. On a canvas, later siblings are drawn on top.
    void SetSiblingIndex(int index);

    /// The node at a path of names such as "Bg/Top/Pause", active or not; empty if there is none.
    /// ".." is the parent, "." the node itself and "#2" the child at index 2.
    Ref<Node> Find(std::string_view path) const;
    /// Like `Find`, for what the template must have: throws `DataError` with the path.
    Ref<Node> Require(std::string_view path) const;
    /// The component of the node at the path, likewise.
    template <class T>
    Ref<T> Require(std::string_view path = ".") const;

    /// Calls `visit(Node&)` for this node and all below it, parents first. The visitor must not
    /// take nodes out of the tree.
    template <class Visitor>
    void VisitTree(Visitor&& visit, Search search = Search::All);

    // Components. `T` may be a base class or an interface; disabled components are found too.

    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(Component::TypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component& ComponentAt(int index) const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// The nearest one on this node or above it.
    template <class T>
    Ref<T> GetComponentInParents() const;
    /// The first one on this node or below it, parents first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::All);
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::All);

    // Placement. "Local" is relative to the parent; the rest is in the world.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales down to here; exact unless a rotation skews an uneven scale.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    /// An axis that some scale flattens to 0 comes back as 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// Changes whenever the world placement or the rectangle may have, so that what is derived
    /// from them can be kept until then.
    std::uint32_t PlacementRevision() const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot one of its own.

    bool HasRect() const { return m_layout.has_value(); }
    /// The rectangle in the node's own space, whose origin is the pivot. Empty if it has none.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    Vec2 AnchorMin() const { return Layout().anchorMin; }
    Vec2 AnchorMax() const { return Layout().anchorMax; }
    /// Like `SetPivot`, it keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return Layout().pivot; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot lies, from the matching point between the anchors.
    Vec2 AnchoredPosition() const { return Layout().position; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return Layout().sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// Sets the size delta so that the rectangle has this size now.
    void SetRectSize(Vec2 size);
    /// The lower left corner from the lower anchor, and the upper right one from the upper.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

private:
    friend class Component;
    friend class Scene;
    friend class TemplateReader;

    struct RectLayout {
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 position{0};
        Vec2 sizeDelta{100};

        bool operator==(const RectLayout&) const = default;
    };

    /// What is computed from this node's values and its parent's.
    struct Derived {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Rect rect;
        std::uint32_t revision = 0;
        bool stale = true;
    };

    Node& Adopt(std::unique_ptr<Node> child);
    /// Takes the node out of its parent.
    std::unique_ptr<Node> Detach();
    /// Adds a component without calling any hook.
    Component& Attach(const ComponentType& type);
    std::unique_ptr<Node> CopyTree(class CloneMap& copies) const;
    void CopyFieldsFrom(const Node& source, const CloneMap& copies);

    /// Brings `IsActive()` up to date in the tree, then calls the hooks that are due.
    void UpdateActivity();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    [[noreturn]] void FailRequirement(std::string_view what, std::string_view path) const;

    RectLayout Layout() const;
    void SetLayout(const RectLayout& layout);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Invalidate();
    const Derived& Refreshed() const;

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_doomed = false;
    bool m_keptAcrossScenes = false;
    bool m_isSceneRoot = false;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    /// With a rectangle, only z counts.
    Vec3 m_position{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    std::optional<RectLayout> m_layout;
    mutable Derived m_derived;
};

template <class T>
Ref<T> Node::Require(std::string_view path) const {
    Ref<T> component = Require(path)->template GetComponent<T>();
    if (!component) FailRequirement("a component on", path);
    return component;
}

template <class Visitor>
void Node::VisitTree(Visitor&& visit, Search search) {
    if (search == Search::ActiveOnly && !m_active) return;
    visit(*this);
    for (int i = 0; i < ChildCount(); ++i) Child(i).VisitTree(visit, search);
}

template <class T>
Ref<T> Node::GetComponent() const {
    for (const auto& component : m_components) {
        if (T* found = dynamic_cast<T*>(component.get())) return {*found, *component};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
    std::vector<Ref<T>> all;
    for (const auto& component : m_components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(*found, *component);
    }
    return all;
}

template <class T>
Ref<T> Node::GetComponentInParents() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (Ref<T> found = node->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetComponentInChildren(Search search) {
    Ref<T> found;
    VisitTree([&](Node& node) { found = found ? found : node.GetComponent<T>(); }, search);
    return found;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(Search search) {
    std::vector<Ref<T>> all;
    VisitTree(
        [&](Node& node) {
            for (const Ref<T>& found : node.GetComponents<T>()) all.push_back(found);
        },
        search);
    return all;
}

}  // namespace plume
