#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace plume {

class AudioClip;
class Fields;

/// Plays a clip, the same everywhere in the scene. Whatever is set in a frame holds from the first
/// sample that the device plays: a sound that is played and then muted in one frame is never
/// heard. A source plays one sound at a time; playing it again starts the clip anew.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// Stops what the source plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From 0, silent, to 1, the clip as it is.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// The speed of playing: 2 plays an octave higher in half the time. Above 0.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return m_loops; }
    void SetLoop(bool loops);

    /// Plays the clip from its start, at the end of the frame. Nothing plays while the source is
    /// inactive.
    void Play();
    void Stop();
    /// From `Play` until the clip has ended, unless it loops, or `Stop`.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

protected:
    void Disabled() override;
    void Destroyed() override;

private:
    friend class Audio;

    enum class Command { None, Play, Stop };

    void Changed();

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loops = false;

    Command m_command = Command::None;
    bool m_queued = false;
    /// Since the last applied play, in game time; the clip's length at its pitch tells the end.
    bool m_playing = false;
    double m_startedAt = 0;
    float m_playSeconds = 0;
    /// The device's source, and the device that it belongs to; 0 for none.
    std::uint32_t m_voice = 0;
    std::uint32_t m_voiceDevice = 0;
};

}  // namespace plume
