/*
 * Builds and changes a tree of nodes in which each parent owns its children and each node its
 * components. Changes of structure go through `Adopt` and `Detach`, which mark placements stale;
 * `UpdateActivity` must follow once the tree is in place, so that flags and hooks match the new
 * parent. Placement works the other way round: setters store local values and call `Invalidate`,
 * and `Refreshed` recomputes matrix, rotation and rectangle from the parent down when someone
 * asks. A rectangle's layout replaces the stored x and y, so the position then depends on the
 * parent's rectangle too.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace plume {

namespace {

/// Each computation of a node's placement gets a number that none before it had.
std::uint32_t g_lastRevision = 0;

/// The local point from a point of the parent's space: the inverse of scale, turn and shift,
/// with a flattened axis giving 0 rather than infinity.
Vec3 FromParentSpace(Vec3 point, Vec3 position, Quat rotation, Vec3 scale) {
    // The conjugate undoes a rotation only if the quaternion has unit length. With position (10,
    // 0, 0), no turn and scale (2, 2, 0), the point (14, 6, 5) becomes (4, 6, 5) here and (2, 3,
    // 0) in the end.
    const Vec3 unturned = glm::conjugate(rotation) * (point - position);
    Vec3 local{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) local[axis] = unturned[axis] / scale[axis];
    }
    return local;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    auto node = std::make_unique<Node>();
    node->m_name = std::move(name);
    Node& host = parent ? *parent : *Scene::Instance().m_root;
    // The layer is taken over once, at creation; a later move to another parent leaves it alone.
    node->m_layer = host.m_isSceneRoot ? 0 : host.m_layer;
    Node& added = host.Adopt(std::move(node));
    // Activity depends on the parent's flag, so this has to come after `Adopt`.
    added.UpdateActivity();
    return added;
}

// The copy stays outside the scene, and so inactive, until its fields are filled; the hooks that
// `UpdateActivity` calls therefore see finished components. Unlike in `Create`, the layer comes
// from the original, not from the new parent.
Ref<Node> Node::Clone(Ref<Node> parent) const {
    CloneMap copies;
    std::unique_ptr<Node> copy = CopyTree(copies);
    // Fields are copied once the whole tree is there, so that inner references find their copies.
    for (const auto& [original, made] : copies) {
        // The map holds components as well. They are skipped here because `CopyFieldsFrom` reaches
        // them through their node, and the map's order does not matter.
        if (const auto* node = dynamic_cast<const Node*>(original)) {
            static_cast<Node*>(made)->CopyFieldsFrom(*node, copies);
        }
    }
    Node& host = parent ? *parent : *Scene::Instance().m_root;
    Node& added = host.Adopt(std::move(copy));
    added.UpdateActivity();
    return added;
}

// Copies structure and plain values only and enters each pair in `copies`. The active and doomed
// flags are not taken over, and the new node's placement starts out stale.
std::unique_ptr<Node> Node::CopyTree(CloneMap& copies) const {
    auto copy = std::make_unique<Node>();
    copies.emplace(this, copy.get());
    copy->m_name = m_name;
    copy->m_tag = m_tag;
    copy->m_layer = m_layer;
    copy->m_activeSelf = m_activeSelf;
    copy->m_position = m_position;
    copy->m_rotation = m_rotation;
    copy->m_scale = m_scale;
    copy->m_layout = m_layout;
    for (const auto& component : m_components) {
        Component& made = copy->Attach(component->Type());
        // Set directly, since the component has had no hook yet; `UpdateActivity` at the end of
        // `Clone` takes it from there.
        made.m_enabled = component->m_enabled;
        copies.emplace(component.get(), &made);
    }
    for (const auto& child : m_children) copy->Adopt(child->CopyTree(copies));
    return copy;
}

// Pairs components by index, which relies on `CopyTree` having attached them in the source's
// order.
void Node::CopyFieldsFrom(const Node& source, const CloneMap& copies) {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Fields::CopyBetween<Component>(*source.m_components[i], *m_components[i], copies);
    }
}

// Only this node gets the flag; `IsDoomed` finds it from below by walking up. A second call
// returns early, so the scene's list gets the node once.
void Node::Destroy() {
    if (m_doomed) return;
    m_doomed = true;
    if (Scene* scene = Scene::Existing()) scene->m_doomedNodes.emplace_back(this);
}

bool Node::IsDoomed() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_doomed) return true;
    }
    return false;
}

std::string Node::Path() const {
    std::string path = m_name;
    for (const Node* node = m_parent; node && !node->m_isSceneRoot; node = node->m_parent) {
        // Built from the end: "Pause" becomes "/Pause", then "Top/Pause". The scene's root is left
        // out.
        path.insert(0, 1, '/').insert(0, node->m_name);
    }
    return path;
}

void Node::SetLayer(int layer) {
    // `MaskOf` shifts a 32-bit one by the layer, which is undefined from 32 on.
    Expect(layer >= 0 && layer < 32, "a layer is from 0 to 31");
    m_layer = layer;
}

// Under an inactive parent only the node's own switch changes; `UpdateActiveFlags` then finds
// nothing to do, and the switch takes effect when the parent becomes active.
void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateActivity();
}

// The tree

Ref<Node> Node::Parent() const {
    if (!m_parent || m_parent->m_isSceneRoot) return {};
    return m_parent;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Expect(!m_isSceneRoot, "the scene's root stays where it is");
    Node& host = parent ? *parent : *Scene::Instance().m_root;
    // This also refuses the node itself as parent. A cycle would own itself and make every walk up
    // the tree endless.
    Expect(!host.IsInside(*this), "a node does not become a child of its own tree");
    // Read before `Detach`, while the old parents still count.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::unique_ptr<Node> self = m_parent ? Detach() : nullptr;
    Expect(self != nullptr, "a node that is moved has a parent");
    host.Adopt(std::move(self));
    if (keep == Keep::World) {
        const Vec3 above = host.m_isSceneRoot ? Vec3(1) : host.WorldScale();
        Vec3 local{0};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a parent of 2 gives 3 locally. Below a flattened axis no
            // value can restore the scale, so it becomes 0.
            local[axis] = above[axis] != 0 ? scale[axis] / above[axis] : 0;
        }
        // Written without `Invalidate` of its own; the two setters that follow call it.
        m_scale = local;
        SetRotation(rotation);
        SetPosition(position);
    }
    // Nothing was switched off in between, so a move between two active parents calls no activity
    // hooks.
    UpdateActivity();
}

bool Node::IsInside(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node& Node::Child(int index) const {
    Expect(index >= 0 && index < ChildCount(), "a child's index is inside the list");
    return *m_children[static_cast<std::size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

// Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A to 2
// gives B C A D, and moving D to 1 gives A D B C.
void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else if (to < from) {
        std::rotate(to, from, from + 1);
    }
}

// Walks one piece at a time and gives up at the first that leads nowhere. Empty pieces are
// skipped, so a leading "/" does not start at the top. Among children of the same name the first
// wins, and a piece that starts with "#" is read as an index, not as a name.
Ref<Node> Node::Find(std::string_view path) const {
    const Node* node = this;
    if (path.empty()) return const_cast<Node*>(node);
    for (const std::string_view piece : Split(path, '/')) {
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            // The scene's root is hidden here as in `Parent`, so ".." from a top node finds
            // nothing.
            node = node->m_parent && !node->m_parent->m_isSceneRoot ? node->m_parent : nullptr;
        } else if (piece.front() == '#') {
            const std::optional<int> index = ParseInt(piece.substr(1));
            node = index && *index >= 0 && *index < node->ChildCount() ? &node->Child(*index)
                                                                       : nullptr;
        } else {
            const auto found =
                std::find_if(node->m_children.begin(), node->m_children.end(),
                             [piece](const auto& child) { return child->m_name == piece; });
            node = found != node->m_children.end() ? found->get() : nullptr;
        }
        if (!node) return {};
    }
    return const_cast<Node*>(node);
}

Ref<Node> Node::Require(std::string_view path) const {
    Ref<Node> found = Find(path);
    if (!found) FailRequirement("a node", path);
    return found;
}

void Node::FailRequirement(std::string_view what, std::string_view path) const {
    throw DataError(fmt::format("{}: there is no {} \"{}\"", Path(), what, path));
}

// Components

Component& Node::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.UpdateActivity();
    return component;
}

// The component keeps a pointer to `type`, which must outlive it. As no hook runs, `CopyTree` can
// still set values; `AddComponent` calls the activity update itself.
Component& Node::Attach(const ComponentType& type) {
    std::unique_ptr<Component> component = type.create();
    component->m_node = this;
    component->m_type = &type;
    return *m_components.emplace_back(std::move(component));
}

Component& Node::ComponentAt(int index) const {
    Expect(index >= 0 && index < ComponentCount(), "a component's index is inside the list");
    return *m_components[static_cast<std::size_t>(index)];
}

// Takes ownership and appends the child as the last one. Activity is left to the caller, which
// lets `CopyTree` build a whole tree without hooks.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    child->Invalidate();
    return *m_children.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node; the caller now owns it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_parent->m_children;
    const auto found = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    Invalidate();
    return self;
}

// Activity

void Node::UpdateActivity() {
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->UpdateActivity();
    }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    // A node with no parent that is not the scene's root comes out inactive, whatever its own
    // switch says.
    const bool active = m_isSceneRoot || (m_activeSelf && m_parent && m_parent->m_active);
    // The nodes below depend on this flag and their own switches, so if it stays the same, they
    // are right already.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.emplace_back(component.get());
    for (const auto& child : m_children) child->UpdateActiveFlags(affected);
}

// Placement

Vec3 Node::LocalPosition() const {
    if (!m_layout) return m_position;
    return {AnchorPoint() + m_layout->position, m_position.z};
}

void Node::SetLocalPosition(Vec3 position) {
    // Stores the distance from the anchor point, which `LocalPosition` adds again: with the anchor
    // point at (50, 20), position (60, 25) is kept as (10, 5).
    if (m_layout) m_layout->position = Vec2(position) - AnchorPoint();
    m_position = position;
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

Quat Node::Rotation() const {
    return Refreshed().rotation;
}

void Node::SetRotation(Quat rotation) {
    const Quat above = m_parent ? m_parent->Rotation() : kNoRotation;
    // Solves parent * local = world for the local rotation. Normalizing keeps rounding errors from
    // building up, as the conjugate is used as the inverse.
    SetLocalRotation(glm::normalize(glm::conjugate(above) * rotation));
}

Vec3 Node::WorldScale() const {
    Vec3 scale = m_scale;
    for (const Node* node = m_parent; node; node = node->m_parent) scale *= node->m_scale;
    return scale;
}

// The reference is to the node's stored matrix, which the next recomputation overwrites; copy it
// to keep an old value.
const Mat4& Node::WorldMatrix() const {
    return Refreshed().matrix;
}

Vec3 Node::LocalToWorld(Vec3 point) const {
    return Vec3(WorldMatrix() * Vec4(point, 1));
}

// Goes down from the top one parent at a time instead of inverting the world matrix, which has no
// inverse once a scale is 0.
Vec3 Node::WorldToLocal(Vec3 point) const {
    const Vec3 above = m_parent ? m_parent->WorldToLocal(point) : point;
    return FromParentSpace(above, LocalPosition(), m_rotation, m_scale);
}

std::uint32_t Node::PlacementRevision() const {
    return Refreshed().revision;
}

// Stopping early is sound because `Refreshed` brings the parent up to date first: a fresh node has
// no stale one above it.
void Node::Invalidate() {
    // Below a stale node all is stale already.
    if (m_derived.stale) return;
    m_derived.stale = true;
    for (const auto& child : m_children) child->Invalidate();
}

const Node::Derived& Node::Refreshed() const {
    if (!m_derived.stale) return m_derived;
    const Mat4 above = m_parent ? m_parent->WorldMatrix() : Mat4(1);
    const Quat aboveRotation = m_parent ? m_parent->Rotation() : kNoRotation;
    Derived& derived = m_derived;
    if (m_layout) {
        // In a parent 800 wide, anchors 0 and 1 span 800; a size delta of -40 leaves 760, and a
        // pivot of 0.5 puts the left edge at -380.
        const Vec2 span = ParentRect().size * (m_layout->anchorMax - m_layout->anchorMin);
        const Vec2 size = span + m_layout->sizeDelta;
        derived.rect = {-m_layout->pivot * size, size};
    } else {
        derived.rect = {};
    }
    Mat4 local = glm::translate(Mat4(1), LocalPosition()) * glm::mat4_cast(m_rotation);
    local = glm::scale(local, m_scale);
    derived.matrix = above * local;
    derived.rotation = aboveRotation * m_rotation;
    derived.revision = ++g_lastRevision;
    derived.stale = false;
    return derived;
}

// The rectangle

Node::RectLayout Node::Layout() const {
    return m_layout.value_or(RectLayout{});
}

void Node::SetLayout(const RectLayout& layout) {
    // An empty layout equals no value, so even setting the defaults gives the node a rectangle.
    if (m_layout == layout) return;
    m_layout = layout;
    Invalidate();
}

// A parent without a rectangle counts as one of the screen's size, with its lower left corner at
// the origin.
Rect Node::ParentRect() const {
    if (m_parent && m_parent->m_layout) return m_parent->LocalRect();
    return {{0, 0}, Vec2(Screen::Size())};
}

Vec2 Node::AnchorPoint() const {
    const Rect parent = ParentRect();
    const RectLayout layout = Layout();
    const Vec2 low = parent.At(layout.anchorMin);
    const Vec2 high = parent.At(layout.anchorMax);
    // The pivot matters only if the anchors differ. In a parent of 800 by 600 that starts at (0,
    // 0), anchors (0, 0) and (1, 1) with the pivot in the middle give (400, 300).
    return low + (high - low) * layout.pivot;
}

Rect Node::LocalRect() const {
    return Refreshed().rect;
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 max = rect.Max();
    return {LocalToWorld({rect.min, 0}), LocalToWorld({rect.min.x, max.y, 0}),
            LocalToWorld({max, 0}), LocalToWorld({max.x, rect.min.y, 0})};
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    RectLayout layout = Layout();
    layout.anchorMin = min;
    layout.anchorMax = max;
    SetLayout(layout);
}

void Node::SetPivot(Vec2 pivot) {
    RectLayout layout = Layout();
    // The rectangle shifts around its pivot point: between equal anchors, a width of 100 reaches
    // from -50 to 50 at pivot 0.5, but from 0 to 100 at pivot 0.
    layout.pivot = pivot;
    SetLayout(layout);
}

void Node::SetAnchoredPosition(Vec2 position) {
    RectLayout layout = Layout();
    layout.position = position;
    SetLayout(layout);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    RectLayout layout = Layout();
    layout.sizeDelta = sizeDelta;
    SetLayout(layout);
}

void Node::SetRectSize(Vec2 size) {
    RectLayout layout = Layout();
    // In a parent 800 wide with anchors 0 and 1, a width of 200 is stored as -600. Should the
    // parent grow to 1000, the width becomes 400.
    layout.sizeDelta = size - ParentRect().size * (layout.anchorMax - layout.anchorMin);
    SetLayout(layout);
}

Vec2 Node::OffsetMin() const {
    const RectLayout layout = Layout();
    return layout.position - layout.sizeDelta * layout.pivot;
}

Vec2 Node::OffsetMax() const {
    const RectLayout layout = Layout();
    return layout.position + layout.sizeDelta * (Vec2(1) - layout.pivot);
}

// The inverse of `OffsetMin` and `OffsetMax`. Offsets 20 and -20 with pivot 0.5 give size delta
// -40 and position 0; the size delta comes first because the position is computed from it.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    RectLayout layout = Layout();
    layout.sizeDelta = max - min;
    layout.position = min + layout.sizeDelta * layout.pivot;
    SetLayout(layout);
}

}  // namespace plume
