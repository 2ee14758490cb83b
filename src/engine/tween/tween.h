#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_kind.h"
#include "engine/tween/property_tween.h"

namespace plume {

/// A handle of an animation. A tween plays from the next tween step on, whether or not its handle
/// is kept, and ends when it is complete, is killed, or its target has gone. It reads its start
/// value when it begins to move, after its delay. Callbacks may start and kill any tween; one
/// started by a callback first moves in the next frame. On an ended tween, nothing has any effect.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Seconds before the first pass.
    Tween SetDelay(float seconds) const;
    /// The number of passes in all, or `kLoopForever`.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Takes the duration as a speed, in units a second.
    Tween SetSpeedBased() const;
    /// A second object by which `Tweens::Kill` finds the tween.
    Tween SetId(Ref<const Object> id) const;

    Tween OnStart(Action action) const;
    /// After every step, the last one included.
    Tween OnUpdate(Action action) const;
    /// After every pass.
    Tween OnLoop(Action action) const;
    /// After the last pass; not if the tween is killed.
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it at its end, with its callbacks. An endless tween is only killed.
    void Complete() const;

protected:
    /// Null once the tween has ended.
    std::shared_ptr<TweenState> State() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> m_state;
};

/// A tween made of tweens and callbacks on one time line. Give a tween its ease, delay and loops
/// before adding it; from then on it ends only with the sequence, or with its own target.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that is there so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    /// At a time from the sequence's start.
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence InsertCallback(float seconds, Action action) const;
};

enum class PathKind { Straight, CatmullRom };

/// Starts and stops tweens. The ease is `kDefaultEase` unless it is set. A tween of a kind that
/// has run before is made in the storage of one that is over, so that starting it allocates
/// nothing but the callbacks it is handed.
namespace Tweens {

// The node is the target of each of these.

Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds);
/// Moves along the world's y alone.
Tween MoveY(Ref<Node> node, float worldY, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 localPosition, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 anchoredPosition, float seconds);
Tween Scale(Ref<Node> node, Vec3 scale, float seconds);
Tween Scale(Ref<Node> node, float scale, float seconds);
/// These two take the shortest way.
Tween Rotate(Ref<Node> node, Quat worldRotation, float seconds);
Tween LocalRotate(Ref<Node> node, Quat localRotation, float seconds);
/// Turns by Euler angles from where it is, which may be more than half a turn.
Tween LocalRotateBy(Ref<Node> node, Vec3 degrees, float seconds);
/// From where the node is through the points, at an even speed along the way.
Tween Path(Ref<Node> node, std::vector<Vec3> worldPoints, float seconds, PathKind kind);
Tween LocalPath(Ref<Node> node, std::vector<Vec3> localPoints, float seconds, PathKind kind);
/// These two swing out by the amount once and come back.
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds);
Tween PunchAnchoredPosition(Ref<Node> node, Vec2 amount, float seconds);

/// Hands each value to the callback, and ends early if the callback's owner goes. It has no
/// target: give it an id to kill it by.
Tween Value(float from, float to, float seconds, Delegate<void(float)> apply);
/// The same in whole numbers, rounded to the nearest.
Tween Count(int from, int to, float seconds, Delegate<void(int)> apply);

/// An empty sequence with the object as its target.
Sequence MakeSequence(Ref<const Object> target);

/// What every tween is made of. `begin` reads the start value and returns the distance to cover;
/// `apply` gets the eased progress. Neither is called once the target has gone.
Tween Custom(Ref<const Object> target, float seconds, std::function<float()> begin,
             std::function<void(float)> apply);

/// Any value with a getter and a setter, such as a fill amount, an alpha or a volume:
/// `Tweens::Property(bar, &Image::Fill, &Image::SetFill, 0.F, 2)`.
template <class Target, class Getter, class Setter, class Value>
Tween Property(const Ref<Target>& target, Getter get, Setter set, Value to, float seconds) {
    return StartTween(MakeState<PropertyTween<Target, Getter, Setter, Value>>(target, get, set, to),
                      target, seconds);
}

/// Kills the tweens that have the object as their target or id, and tells how many there were.
/// These two see the tweens that stand alone: one in a sequence is found through its sequence.
int Kill(Ref<const Object> targetOrId);
bool IsTweening(Ref<const Object> targetOrId);

}  // namespace Tweens

}  // namespace plume
