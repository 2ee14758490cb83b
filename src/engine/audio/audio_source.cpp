/*
 * Keeps what a source is told and leaves the sound itself to Audio. The setters, Play and Stop
 * record values and a single pending command, and Changed queues the source with Audio, once for
 * as long as m_queued is set. While a command is pending, IsPlaying answers from it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/failure.h"
#include "engine/scene/fields.h"

namespace plume {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    m_clip = std::move(clip);
    // A pending Play stays, now for the new clip; otherwise the change of clip becomes a stop.
    if (m_command != Command::Play) m_command = Command::Stop;
    Changed();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.F, 1.F);
    Changed();
}

void AudioSource::SetPitch(float pitch) {
    Expect(pitch > 0, "a sound's pitch is above 0");
    m_pitch = pitch;
    Changed();
}

void AudioSource::SetLoop(bool loops) {
    m_loops = loops;
    Changed();
}

void AudioSource::Play() {
    if (!IsActive()) return;
    m_command = Command::Play;
    Changed();
}

void AudioSource::Stop() {
    m_command = Command::Stop;
    Changed();
}

bool AudioSource::IsPlaying() const {
    // A command not yet applied outweighs the device: after Play the answer is true at once, after
    // Stop false.
    if (m_command != Command::None) return m_command == Command::Play;
    return m_playing && Audio::Instance().IsSounding(*this);
}

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clip", m_clip);
    fields.Add("volume", m_volume);
    fields.Add("pitch", m_pitch);
    fields.Add("loop", m_loops);
}

void AudioSource::Disabled() {
    if (m_playing || m_command == Command::Play) Stop();
}

void AudioSource::Destroyed() {
    if (Audio* audio = Audio::Existing()) audio->ReleaseVoice(*this);
}

void AudioSource::Changed() {
    if (m_queued) return;
    m_queued = true;
    Audio::Instance().Queue(*this);
}

}  // namespace plume
