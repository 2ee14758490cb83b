#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// What a track of a clip moves.
enum class AnimatedProperty {
    /// The local position, in the parent's units.
    Position,
    /// The anchored position of a rectangle, in canvas units.
    AnchoredPosition,
    Scale,
    /// Euler angles in degrees.
    Rotation,
    /// The alpha of the node's canvas group, or else of its graphic's colour.
    Alpha,
    /// The colour of the node's graphic, alpha included.
    Color,
};

/// A value at a moment of a clip. A template writes [time, value]: one number (a scale or an
/// alpha, or all parts alike), several ([time, x, y, z]) or a colour ([time, "#RRGGBBAA"]).
struct AnimationKey {
    /// Seconds from the start of the clip.
    float time = 0;
    Vec4 value{0};
};

/// One property of one node over a clip, straight between its keys and held beyond them.
struct AnimationTrack {
    /// The node, as a path from the animator's node: "." is its own.
    std::string path = ".";
    AnimatedProperty property = AnimatedProperty::Scale;
    /// In order of time.
    std::vector<AnimationKey> keys;

    void Describe(Fields& fields);
};

/// A named piece of motion: a popup springing open, a toast sliding in.
struct AnimationClip {
    std::string name;
    /// Whether it starts over when it ends.
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    /// Seconds: the time of its last key.
    float Length() const;
    void Describe(Fields& fields);
};

/// A clip that plays whenever a parameter takes a value: a toast's "show" true plays its coming
/// in, false its going out. A flag is a parameter of 0 or 1.
struct AnimatorState {
    std::string parameter;
    int value = 1;
    std::string clip;

    void Describe(Fields& fields);
};

/// Plays named clips of keyframed node properties, one at a time, chosen by a call or by
/// parameters that callers set. At rest it holds the last pose of the last clip. It runs in game
/// time and touches only the nodes of its clips' tracks.
class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    /// Played from the first frame after each time it is enabled; none if empty.
    std::string defaultClip;
    /// Clip seconds a second of game time.
    float speed = 1;

    /// Plays a clip from its start, even if it is playing. Unknown names log a warning and
    /// change nothing; false then.
    bool Play(std::string_view clip);
    /// Leaves the pose where it is.
    void Stop() { m_playing = false; }

    /// Sets a parameter and plays the clip of the first state that it now matches, unless that
    /// clip is the one playing or last played.
    void SetInteger(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    /// 0 for a parameter never set.
    int GetInteger(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    bool IsPlaying() const { return m_playing; }
    /// The clip playing or last played; empty if none.
    std::string_view CurrentClip() const;
    /// Seconds into the current clip.
    float Time() const { return m_time; }

    /// Moves the clip on by `seconds` and poses its nodes; the engine calls it each frame.
    void Advance(float seconds);

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Tick() override;

private:
    void Pose();

    std::vector<std::pair<std::string, int>> m_parameters;
    /// The index of the current clip in `clips`, or -1.
    int m_clip = -1;
    /// The node of each of its tracks.
    std::vector<Ref<Node>> m_targets;
    float m_time = 0;
    bool m_playing = false;
    /// Enabled, with the default clip still to be started.
    bool m_pendingDefault = false;
};

void ReadJson(const Json& json, AnimationKey& key);

}  // namespace plume
