/*
 * Moves node properties along keyframed tracks. Play picks a clip by name, looks up the node of
 * each track once and poses them at time 0; Tick then drives Advance, which moves the clip's time
 * on, wraps or ends it, and has Pose sample each track and write the value to its node. SetInteger
 * reaches the same Play through the table of states. Clip index, targets and time belong together,
 * and Play sets all three.
 */
#include "engine/canvas/animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

// Needs at least one key, which Pose checks, and keys in order of time. With the value 2 at 0 s
// and 4 at 1 s, the time 0.25 gives 2.5. Of two keys at the same time the later one counts from
// that moment on, which makes a jump.
Vec4 Sample(const std::vector<AnimationKey>& keys, float time) {
    const auto after = std::find_if(keys.begin(), keys.end(),
                                    [time](const AnimationKey& key) { return key.time > time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const AnimationKey& before = *std::prev(after);
    const float span = after->time - before.time;
    return glm::mix(before.value, after->value, span > 0 ? (time - before.time) / span : 0.0F);
}

void Apply(Node& node, AnimatedProperty property, Vec4 value) {
    switch (property) {
        case AnimatedProperty::Position:
            node.SetLocalPosition(Vec3(value));
            return;
        case AnimatedProperty::AnchoredPosition:
            node.SetAnchoredPosition(Vec2(value));
            return;
        case AnimatedProperty::Scale:
            node.SetLocalScale(Vec3(value));
            return;
        case AnimatedProperty::Rotation:
            node.SetLocalRotation(FromEuler(Vec3(value)));
            return;
        case AnimatedProperty::Alpha:
            // A canvas group takes precedence, so the graphic's own alpha is left alone when the
            // node has both.
            if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>()) {
                group->alpha = value.x;
            } else if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) {
                graphic->SetColor(graphic->GetColor().WithAlpha(value.x));
            }
            return;
        case AnimatedProperty::Color:
            if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) {
                graphic->SetColor({value.x, value.y, value.z, value.w});
            }
            return;
    }
}

}  // namespace

void ReadJson(const Json& json, AnimationKey& key) {
    if (!json.is_array() || json.size() < 2 || json.size() > 5) {
        throw DataError("expected a key [time, value...], found " + json.dump());
    }
    key.time = JsonAs<float>(json[0]);
    if (json[1].is_string()) {
        const Color color = JsonAs<Color>(json[1]);
        key.value = {color.r, color.g, color.b, color.a};
    } else if (json.size() == 2) {
        // One number fills all four parts: [0.5, 2] gives (2, 2, 2, 2).
        key.value = Vec4(JsonAs<float>(json[1]));
    } else {
        // Parts that are not written stay 0: [0.5, 1, 2] gives (1, 2, 0, 0).
        key.value = Vec4(0);
        for (std::size_t i = 1; i < json.size(); ++i) {
            key.value[static_cast<int>(i - 1)] = JsonAs<float>(json[i]);
        }
    }
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Add("path", path);
    // The names stand in the order of the enumerators of AnimatedProperty; keep the two lists in
    // step.
    fields.AddEnum("property", property,
                   {"Position", "AnchoredPosition", "Scale", "Rotation", "Alpha", "Color"});
    fields.Add("keys", keys);
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        // Looks only at the last key of each track, relying on their order. Without any keys the
        // length is 0.
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

void AnimationClip::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
}

void AnimatorState::Describe(Fields& fields) {
    fields.Add("parameter", parameter);
    fields.Add("value", value);
    fields.Add("clip", clip);
}

bool Animator::Play(std::string_view clip) {
    const auto found = std::find_if(clips.begin(), clips.end(),
                                    [clip](const AnimationClip& c) { return c.name == clip; });
    if (found == clips.end()) {
        LogWarning("{}: no animation clip \"{}\"", GetNode().Path(), clip);
        return false;
    }
    m_clip = static_cast<int>(found - clips.begin());
    m_targets.clear();
    for (const AnimationTrack& track : found->tracks) {
        // An entry is added even when the node is not found, so that targets and tracks keep the
        // same indices.
        m_targets.push_back(GetNode().Find(track.path));
        if (!m_targets.back()) {
            LogWarning("{}: clip \"{}\" moves \"{}\", which is not there", GetNode().Path(), clip,
                       track.path);
        }
    }
    m_time = 0;
    m_playing = true;
    // Shows the first pose at once, without waiting for the next Tick.
    Pose();
    return true;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const auto found =
        std::find_if(m_parameters.begin(), m_parameters.end(),
                     [parameter](const auto& entry) { return entry.first == parameter; });
    if (found != m_parameters.end()) {
        found->second = value;
    } else {
        m_parameters.emplace_back(std::string(parameter), value);
    }
    for (const AnimatorState& state : states) {
        if (state.parameter != parameter || state.value != value) continue;
        // The old value is not compared, only the clip: setting the same value again restarts
        // nothing, but it does bring the state's clip back if another has been played since.
        if (state.clip != CurrentClip()) Play(state.clip);
        return;
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const auto& [name, value] : m_parameters) {
        if (name == parameter) return value;
    }
    return 0;
}

// The view points into the clip's name, so it holds only while `clips` is unchanged. The range is
// checked because `clips` is public and may have shrunk since Play.
std::string_view Animator::CurrentClip() const {
    return m_clip >= 0 && m_clip < static_cast<int>(clips.size())
               ? std::string_view(clips[static_cast<std::size_t>(m_clip)].name)
               : std::string_view();
}

void Animator::Advance(float seconds) {
    if (!m_playing || m_clip < 0 || m_clip >= static_cast<int>(clips.size())) return;
    const AnimationClip& clip = clips[static_cast<std::size_t>(m_clip)];
    const float length = clip.Length();
    m_time += seconds * speed;
    if (m_time >= length) {
        // Keeps the overshoot, so a loop does not drift: with a length of 2 s, 2.2 s becomes 0.2
        // s. A length of 0 ends the clip instead, as fmod by 0 gives no number.
        if (clip.loop && length > 0) {
            m_time = std::fmod(m_time, length);
        } else {
            // Stops exactly on the last keys; the Pose below still runs and leaves the nodes
            // there.
            m_time = length;
            m_playing = false;
        }
    }
    Pose();
}

// Needs a valid m_clip, which both callers ensure. Nodes that are missing or have been destroyed
// are passed over.
void Animator::Pose() {
    const AnimationClip& clip = clips[static_cast<std::size_t>(m_clip)];
    for (std::size_t i = 0; i < clip.tracks.size() && i < m_targets.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (Node* node = m_targets[i].Get(); node && !track.keys.empty()) {
            Apply(*node, track.property, Sample(track.keys, m_time));
        }
    }
}

void Animator::Enabled() {
    m_pendingDefault = true;
}

void Animator::Tick() {
    if (m_pendingDefault) {
        // Read at the first frame, after a template has set the fields.
        m_pendingDefault = false;
        if (!defaultClip.empty()) Play(defaultClip);
        // This tick adds no time, so a default clip shows its first pose for a frame.
        return;
    }
    Advance(Time::DeltaTime());
}

void Animator::Describe(Fields& fields) {
    fields.Add("clips", clips);
    fields.Add("states", states);
    fields.Add("defaultClip", defaultClip);
    fields.Add("speed", speed);
}

}  // namespace plume
