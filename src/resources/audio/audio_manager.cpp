/*
 * Plays tones and background music from audio sources on a single node that outlives scene
 * changes. Init has to run first: it gives each tone its own source and adds two looping ones for
 * music. PlayBGM alternates between those two, and Transition fades one out before the other
 * starts.
 */
#include "resources/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/events/key_name.h"
#include "resources/sprites/resource_manager.h"

namespace plume {

namespace {

constexpr std::string_view kCarrierName = "AudioTonesSource";

/// The user record's switches of sounds and music: both are on from its creation, and nothing
/// turns them off.
constexpr float kTonesIsOn = 1;

// Any nonzero stored value means off, and 0 means on.
bool IsSwitchedOff(std::string_view key) {
    return Prefs::GetInt(key) != 0;
}

}  // namespace

void AudioManager::Init() {
    m_audioTonesSource = Node::Create(std::string(kCarrierName));
    Scene::Instance().KeepAcrossScenes(*m_audioTonesSource);
    m_audioTonesSource->SetPosition(Vec3(0));
    for (std::size_t i = 0; i < AudioTonesPath::kNames.size(); ++i) {
        const Ref<AudioSource> source = m_audioTonesSource->AddComponent<AudioSource>();
        source->SetClip(ResourceManager::Instance().GetAudioTones(AudioTonesPath::kNames[i]));
        source->SetVolume(kTonesIsOn);
        // The index becomes the enum value, so kNames must keep the order of AudioTones.
        m_audioTonesDic[static_cast<AudioTones>(i)] = source;
    }
    source_1 = m_audioTonesSource->AddComponent<AudioSource>();
    source_2 = m_audioTonesSource->AddComponent<AudioSource>();
    source_1->SetLoop(true);
    source_2->SetLoop(true);
    pointToFist = true;
}

// The sources are components of the node and go with it. With the map empty, SourceOf gives a null
// reference and later tone calls do nothing.
void AudioManager::UnInit() {
    if (m_audioTonesSource) m_audioTonesSource->Destroy();
    m_audioTonesDic.clear();
}

Ref<AudioSource> AudioManager::SourceOf(AudioTones tone) const {
    const auto found = m_audioTonesDic.find(tone);
    return found == m_audioTonesDic.end() ? Ref<AudioSource>() : found->second;
}

void AudioManager::PlayTones(AudioTones audioTones, float volume, float pitch, bool isLoop) {
    const bool soundOff = IsSwitchedOff(KeyName::SoundOnOff);
    const Ref<AudioSource> source = SourceOf(audioTones);
    if (!source) return;
    // Each tone has one source, so a repeated tone starts over rather than overlapping itself. A
    // switched-off tone still plays, at volume 0.
    source->Stop();
    source->Play();
    source->SetPitch(pitch);
    source->SetLoop(isLoop);
    source->SetVolume(soundOff ? 0 : volume);
}

void AudioManager::StopTones(AudioTones audioTones) {
    if (const Ref<AudioSource> source = SourceOf(audioTones)) source->Stop();
}

// Changes the volume only: the tones play on, music is untouched, and the next PlayTones sets its
// tone's volume anew.
void AudioManager::StopAllSound(float volume) {
    for (const auto& [tone, source] : m_audioTonesDic) {
        if (source) source->SetVolume(volume);
    }
}

void AudioManager::PlayBGM(std::shared_ptr<const AudioClip> clip, float) {
    const float target = IsSwitchedOff(KeyName::MusicOnOff) ? 0.F : 1.F;
    mLastClip = clip;
    // True means source_1 is the outgoing one. The first call after Init therefore puts its clip
    // on source_2, the second on source_1.
    if (pointToFist) {
        source_2->SetClip(std::move(clip));
        Transition(source_1, source_2, target);
    } else {
        source_1->SetClip(std::move(clip));
        Transition(source_2, source_1, target);
    }
    pointToFist = !pointToFist;
}

void AudioManager::Transition(Ref<AudioSource> outgoing, Ref<AudioSource> incoming, float target) {
    // Fades left from an earlier change would compete for the same volumes.
    Tweens::Kill(source_1);
    Tweens::Kill(source_2);
    // The old music fades from where it is: music that was off stays silent on its way out.
    Tweens::Property(outgoing, &AudioSource::Volume, &AudioSource::SetVolume, 0.F,
                     kMusicFadeSeconds)
        .OnComplete({this, [this, outgoing, incoming, target] {
                         // The new music starts only once the fade-out has ended, so even the
                         // first clip waits kMusicFadeSeconds. Both references are tested because
                         // the sources may be destroyed during the fade.
                         if (outgoing) outgoing->Stop();
                         if (!incoming) return;
                         incoming->SetVolume(0);
                         Tweens::Property(incoming, &AudioSource::Volume, &AudioSource::SetVolume,
                                          target, kMusicFadeSeconds)
                             .OnStart({this, [incoming] {
                                           if (incoming) incoming->Play();
                                       }});
                     }});
}

// Both sources get the volume, since either may be the one playing. The music switch is not
// consulted.
void AudioManager::ChangVolumeBGM(float volumes) {
    for (const Ref<AudioSource>& source : {source_1, source_2}) {
        if (!source) continue;
        Tweens::Kill(source);
        Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volumes,
                         kVolumeFadeSeconds)
            .SetEase(Ease::Flash);
    }
}

// Only the sources let go of their clips; mLastClip keeps its own.
void AudioManager::CleanClip() {
    if (source_1) source_1->SetClip(nullptr);
    if (source_2) source_2->SetClip(nullptr);
}

}  // namespace plume
