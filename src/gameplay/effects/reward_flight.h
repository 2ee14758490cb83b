#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace plume {

class Node;

/// The fly-to-counter animations with which a screen shows a gain of coins, stars, boosters or
/// lives: copies of the counter's icon burst out around a start point and fly into the counter.
/// It keeps nothing of its own, so its operations are static.
///
/// The copies fly under a root made below the start point, so they go with the screen that shows
/// them, and with them their callbacks: no callback runs once that screen has begun to close.
/// A screen that pays a gain on landing therefore also pays what is still owed when it closes.
class AddStrengthAnim {
public:
    /// The most copies that one gain flies.
    static constexpr int kMostCopies = 10;
    /// The template of the root that the copies fly under.
    static constexpr const char* kRootTemplate = "Effect/AnimtRoot";

    /// Flies min(`AddNumber`, 10) copies of `spwangoAndendGo` from `rootSpwanPoin` into
    /// `spwangoAndendGo`, which is both the icon copied and the destination. `callbacke` runs once,
    /// as the last copy lands; `updatCall`, if given, at every landing, before the last
    /// `callbacke`. `backOut` picks the curved flight that dips first. With 0 or less nothing
    /// flies and neither runs. The straight flight's last copy lands 1 s + 0.1 s a copy after the
    /// call; the curved one's 1 s + 0.05 s a copy.
    static void ShowAnim(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                         Action callbacke, bool backOut = false, Action updatCall = {});
    /// As the straight `ShowAnim`, with every copy starting at the start point itself.
    static void ShowAnimOne(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                            Action callbacke);

    /// Sets the rectangle's scale to `star` and takes it to `end` in `time` seconds after
    /// `delayTime`, then hands its node to `callbacke`. The scale's z is 0 throughout.
    static void RectScaleDoTo(Ref<Node> SelfRect, Vec2 star, Vec2 end, float time, float delayTime,
                              Delegate<void(Ref<Node>)> callbacke, Ease ease);

    /// Moves the rectangle's anchored position along the quadratic curve from `startPos` to
    /// `endPos` whose middle point is pulled by (`centX`, `centH`), in `time` seconds after
    /// `delayTime`, then hands its node to `CallBacke`. `go` is switched on with the first step,
    /// so an icon made hidden stays hidden through the delay. The star sound plays 0.05 s before
    /// it arrives.
    static void BesselShowAnim(Ref<Node> go, Ref<Node> SelfRect, Vec2 startPos, Vec2 endPos,
                               float time, float delayTime, Delegate<void(Ref<Node>)> CallBacke,
                               float centH, float centX);

    /// The quadratic Bezier curve at `t` from 0 to 1.
    static Vec2 GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end);
};

/// One copy of an icon on its way to its counter, added by `AddStrengthAnim`. It destroys its
/// node when it lands.
class AddStrengthItem final : public Component {
public:
    /// How far the curved flight dips on its way, in flight units; a copy bursts out by up to
    /// one unit on each axis.
    static constexpr Vec2 kDip{-0.4F, -0.5F};

    /// The straight flight: grow in place after a random burst, then fly in, copy `index` of
    /// `maxIndex` waiting 0.1 s more than the one before. The last copy runs `callbacke`.
    void Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke);
    /// The same, with `updatCall` at every landing.
    void Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke, Action updatCall);
    /// The curved flight; `backOut` makes no difference.
    void Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke, bool backOut,
             Action updatCall);
    /// The straight flight without the burst.
    void FlyOne(int maxIndex, int index, Ref<Node> endGo, Action callbacke);

private:
    void Start(int maxIndex, int index, Ref<Node> endGo, Action callbacke, Action updatCall);
    /// Moves the node by a random burst of up to one flight unit on each axis.
    void Burst();
    void FlyStraight();
    void FlyCurved();
    void Land();
    /// Whether the root that this copy flies under still stands on a screen that is not closing.
    bool StillShown() const;

    int m_index = 0;
    int m_count = 0;
    /// Seconds that this copy waits before it flies in.
    float m_delay = 0;
    Ref<Node> m_destination;
    Action m_final;
    Action m_perLanding;
    std::vector<Vec3> m_path;
};

}  // namespace plume
