/*
 * Builds the tweens that move, turn, scale and punch a node. The functions in Tweens pick a state
 * class and, where it is a template, an accessor that says which value of the node to read and
 * write; OnNode makes the state and starts it. Begin reads the start value and returns the
 * distance to cover, and Apply writes the value for a given progress. As the start is read in
 * Begin and not in the constructor, Begin must run before Apply.
 */
#include <cmath>
#include <optional>

#include "engine/tween/path_curve.h"
#include "engine/tween/state_storage.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace plume {

namespace {

// How each kind of node tween reads and writes its value.

struct WorldPosition {
    static Vec3 Get(const Node& node) { return node.Position(); }
    static void Set(Node& node, Vec3 value) { node.SetPosition(value); }
};

// Reads the whole position afresh for each write and changes y alone, so that something else may
// move x and z at the same time.
struct WorldY {
    static float Get(const Node& node) { return node.Position().y; }
    static void Set(Node& node, float y) {
        Vec3 position = node.Position();
        position.y = y;
        node.SetPosition(position);
    }
};

struct LocalPosition {
    static Vec3 Get(const Node& node) { return node.LocalPosition(); }
    static void Set(Node& node, Vec3 value) { node.SetLocalPosition(value); }
};

struct AnchoredPosition {
    static Vec2 Get(const Node& node) { return node.AnchoredPosition(); }
    static void Set(Node& node, Vec2 value) { node.SetAnchoredPosition(value); }
};

struct LocalScale {
    static Vec3 Get(const Node& node) { return node.LocalScale(); }
    static void Set(Node& node, Vec3 value) { node.SetLocalScale(value); }
};

struct WorldRotation {
    static Quat Get(const Node& node) { return node.Rotation(); }
    static void Set(Node& node, Quat value) { node.SetRotation(value); }
};

struct LocalRotation {
    static Quat Get(const Node& node) { return node.LocalRotation(); }
    static void Set(Node& node, Quat value) { node.SetLocalRotation(value); }
};

float Distance(float from, float to) {
    return std::abs(to - from);
}

template <int Parts>
float Distance(const glm::vec<Parts, float>& from, const glm::vec<Parts, float>& to) {
    return glm::distance(from, to);
}

/// A straight move of a node's value from where it is to `to`.
template <class Access, class Value>
class NodeTween final : public ValueTween {
public:
    NodeTween(Ref<Node> node, Value to) : m_node(std::move(node)), m_to(to) {}

private:
    double Begin() override {
        m_from = Access::Get(*m_node);
        return Distance(m_from, m_to);
    }
    void Apply(float progress) override { Access::Set(*m_node, Lerp(m_from, m_to, progress)); }

    Ref<Node> m_node;
    Value m_from{};
    Value m_to;
};

/// A turn by the shorter way; its distance is in degrees.
template <class Access>
class RotationTween final : public ValueTween {
public:
    RotationTween(Ref<Node> node, Quat to) : m_node(std::move(node)), m_to(to) {}

private:
    double Begin() override {
        m_from = Access::Get(*m_node);
        // Either sign of a quaternion is the same rotation; the nearer one is the shorter way.
        if (glm::dot(m_from, m_to) < 0) m_to = -m_to;
        // Rounding can bring the dot product just above 1, where acos gives NaN. The product is
        // the cosine of half the angle, hence the doubling: for a quarter turn it is 0.707, acos
        // gives 45 degrees and the result is 90.
        const float cosine = std::min(std::abs(glm::dot(m_from, m_to)), 1.0F);
        return glm::degrees(2 * std::acos(cosine));
    }
    void Apply(float progress) override {
        // The last step writes m_to itself, free of slerp's rounding.
        Access::Set(*m_node, progress == 1 ? m_to : glm::slerp(m_from, m_to, progress));
    }

    Ref<Node> m_node;
    Quat m_from = kNoRotation;
    Quat m_to;
};

/// A turn by Euler angles from where the node is, so that it may be of many turns.
class TurnTween final : public ValueTween {
public:
    TurnTween(Ref<Node> node, Vec3 degrees) : m_node(std::move(node)), m_degrees(degrees) {}

private:
    double Begin() override {
        // The start is kept as angles because a quaternion cannot tell a full turn from none: with
        // 720 degrees about y, progress 0.5 adds 360, and the node has turned once.
        m_from = ToEuler(m_node->LocalRotation());
        return glm::length(m_degrees);
    }
    void Apply(float progress) override {
        m_node->SetLocalRotation(FromEuler(m_from + m_degrees * progress));
    }

    Ref<Node> m_node;
    Vec3 m_degrees;
    Vec3 m_from{0};
};

/// A move along a way that starts where the node is.
template <class Access>
class PathTween final : public ValueTween {
public:
    PathTween(Ref<Node> node, std::vector<Vec3> points, PathKind kind)
        : m_node(std::move(node)), m_points(std::move(points)), m_kind(kind) {}

private:
    double Begin() override {
        // The node's own place becomes the first point, so a path given a single point elsewhere
        // still has a stretch to walk, and one given none has length 0 and stays put.
        m_points.insert(m_points.begin(), Access::Get(*m_node));
        m_path.emplace(m_points, m_kind);
        return m_path->Length();
    }
    void Apply(float progress) override {
        // Whole ways beyond the first go on from its end, for incremental loops.
        const float ways = std::floor(progress);
        // At progress 1.25 one whole way is done: the node is a quarter along the path, moved on
        // by the path's end less its start. At exactly 1 the start plus that difference gives the
        // end.
        const Vec3 onward = ways * (m_path->At(1) - m_path->At(0));
        Access::Set(*m_node, m_path->At(progress - ways) + onward);
    }

    Ref<Node> m_node;
    std::vector<Vec3> m_points;
    PathKind m_kind;
    std::optional<PathCurve> m_path;
};

/// A swing out by `amount` and back to where it began.
template <class Access, class Value>
class PunchTween final : public ValueTween {
public:
    PunchTween(Ref<Node> node, Value amount) : m_node(std::move(node)), m_amount(amount) {}

private:
    double Begin() override {
        m_from = Access::Get(*m_node);
        return glm::length(m_amount);
    }
    void Apply(float progress) override {
        // Only the fraction of the progress counts: the swing is 0 at progress 0 and 1 and full at
        // 0.5, and progress beyond 1 repeats it instead of drifting away.
        const float swing = std::sin(kPi * (progress - std::floor(progress)));
        Access::Set(*m_node, m_from + m_amount * swing);
    }

    Ref<Node> m_node;
    Value m_amount;
    Value m_from{};
};

/// A tween of the node; none if the node has gone already.
template <class State, class... Args>
Tween OnNode(Ref<Node> node, float seconds, Args&&... args) {
    // The empty handle returned here has no state, so settings and callbacks chained to it do
    // nothing.
    if (!node) return {};
    // Copied before the node is moved into the state, as both are needed: one to act on, one as
    // the tween's target.
    Ref<const Object> target = node;
    return StartTween(MakeState<State>(std::move(node), std::forward<Args>(args)...),
                      std::move(target), seconds);
}

}  // namespace

namespace Tweens {

Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds) {
    return OnNode<NodeTween<WorldPosition, Vec3>>(std::move(node), seconds, worldPosition);
}

Tween MoveY(Ref<Node> node, float worldY, float seconds) {
    return OnNode<NodeTween<WorldY, float>>(std::move(node), seconds, worldY);
}

Tween LocalMove(Ref<Node> node, Vec3 localPosition, float seconds) {
    return OnNode<NodeTween<LocalPosition, Vec3>>(std::move(node), seconds, localPosition);
}

Tween AnchoredMove(Ref<Node> node, Vec2 anchoredPosition, float seconds) {
    return OnNode<NodeTween<AnchoredPosition, Vec2>>(std::move(node), seconds, anchoredPosition);
}

Tween Scale(Ref<Node> node, Vec3 scale, float seconds) {
    return OnNode<NodeTween<LocalScale, Vec3>>(std::move(node), seconds, scale);
}

Tween Scale(Ref<Node> node, float scale, float seconds) {
    return Scale(std::move(node), Vec3(scale), seconds);
}

Tween Rotate(Ref<Node> node, Quat worldRotation, float seconds) {
    return OnNode<RotationTween<WorldRotation>>(std::move(node), seconds, worldRotation);
}

Tween LocalRotate(Ref<Node> node, Quat localRotation, float seconds) {
    return OnNode<RotationTween<LocalRotation>>(std::move(node), seconds, localRotation);
}

Tween LocalRotateBy(Ref<Node> node, Vec3 degrees, float seconds) {
    return OnNode<TurnTween>(std::move(node), seconds, degrees);
}

Tween Path(Ref<Node> node, std::vector<Vec3> worldPoints, float seconds, PathKind kind) {
    return OnNode<PathTween<WorldPosition>>(std::move(node), seconds, std::move(worldPoints), kind);
}

Tween LocalPath(Ref<Node> node, std::vector<Vec3> localPoints, float seconds, PathKind kind) {
    return OnNode<PathTween<LocalPosition>>(std::move(node), seconds, std::move(localPoints), kind);
}

// The amount is added to the scale, not multiplied with it: a punch of 0.2 on a scale of 1 peaks
// at 1.2, when progress is 0.5.
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds) {
    return OnNode<PunchTween<LocalScale, Vec3>>(std::move(node), seconds, amount);
}

Tween PunchAnchoredPosition(Ref<Node> node, Vec2 amount, float seconds) {
    return OnNode<PunchTween<AnchoredPosition, Vec2>>(std::move(node), seconds, amount);
}

}  // namespace Tweens

}  // namespace plume
