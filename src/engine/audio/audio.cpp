#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"

namespace plume {

/// An open device with its one context, which is current while it lives.
struct Audio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    /// Whether the device can tell that it was unplugged.
    bool knowsDisconnection = false;
    std::uint32_t number = 0;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Audio::Audio() = default;

Audio::~Audio() {
    m_device.reset();
}

bool Audio::OpenDevice() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device) device->context = alcCreateContext(device->device, nullptr);
    device->knowsDisconnection =
        device->device && alcIsExtensionPresent(device->device, "ALC_EXT_disconnect");
    return Open(std::move(device));
}

bool Audio::OpenLoopback(int framesPerSecond) {
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto device = std::make_unique<Device>();
    device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoopback && device->render) device->device = openLoopback(nullptr);
    if (device->device) {
        // clang-format off
        const ALCint attributes[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
            ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
            ALC_FREQUENCY, framesPerSecond,
            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
            0};
        // clang-format on
        device->context = alcCreateContext(device->device, attributes);
    }
    return Open(std::move(device));
}

bool Audio::Open(std::unique_ptr<Device> device) {
    m_device.reset();
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Fail("could not be opened");
        return false;
    }
    device->number = ++m_lastDevice;
    m_device = std::move(device);
    alListenerf(AL_GAIN, 1);
    return true;
}

void Audio::RenderLoopback(std::span<float> samples) {
    Expect(m_device && m_device->render, "a loopback device is open");
    m_device->render(m_device->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Audio::Fail(const char* what) {
    m_device.reset();
    if (m_failureLogged) return;
    m_failureLogged = true;
    LogWarning("The sound device {}: the game goes on without sound", what);
}

void Audio::Queue(AudioSource& source) {
    m_queued.push_back(source);
}

void Audio::Present() {
    if (m_device && m_device->knowsDisconnection) {
        ALCint connected = 1;
        alcGetIntegerv(m_device->device, ALC_CONNECTED, 1, &connected);
        if (!connected) Fail("was disconnected");
    }
    if (m_queued.empty()) return;
    // A listener may queue sources again.
    m_applying.swap(m_queued);
    for (const Ref<AudioSource>& source : m_applying) {
        if (!source) continue;
        source->m_queued = false;
        Apply(*source);
    }
    m_applying.clear();
}

void Audio::Apply(AudioSource& source) {
    const AudioSource::Command command = source.m_command;
    source.m_command = AudioSource::Command::None;
    const bool starts = command == AudioSource::Command::Play && source.m_clip;
    if (command != AudioSource::Command::None) source.m_playing = false;
    if (starts) {
        source.m_playing = true;
        source.m_startedAt = Time::GameTime();
        source.m_playSeconds = source.m_clip->Seconds() / source.m_pitch;
    }
    if (m_device) Send(source, command != AudioSource::Command::None, starts);
    if (starts) started(source);
}

void Audio::Send(AudioSource& source, bool restarts, bool starts) {
    if (source.m_voice == 0 || source.m_voiceDevice != m_device->number) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return Fail("refused a new sound");
        source.m_voice = voice;
        source.m_voiceDevice = m_device->number;
        // Every sound plays where the listener is, without distance.
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice, AL_POSITION, 0, 0, 0);
        alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
    }
    const ALuint voice = source.m_voice;
    if (restarts) {
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
    }
    if (starts) {
        const std::uint32_t buffer = BufferOf(*source.m_clip);
        if (!m_device) return;
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    }
    // All of it before the first sample.
    alSourcef(voice, AL_GAIN, source.m_volume);
    alSourcef(voice, AL_PITCH, source.m_pitch);
    alSourcei(voice, AL_LOOPING, source.m_loops ? AL_TRUE : AL_FALSE);
    if (starts) alSourcePlay(voice);
    if (alGetError() != AL_NO_ERROR) Fail("failed");
}

std::uint32_t Audio::BufferOf(const AudioClip& clip) {
    if (clip.m_buffer != 0 && clip.m_bufferDevice == m_device->number) return clip.m_buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::span<const std::int16_t> samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip.FramesPerSecond());
    if (alGetError() != AL_NO_ERROR) {
        Fail("refused a sound");
        return 0;
    }
    clip.m_buffer = buffer;
    clip.m_bufferDevice = m_device->number;
    return buffer;
}

void Audio::ReleaseBuffer(const AudioClip& clip) {
    if (m_device && clip.m_buffer != 0 && clip.m_bufferDevice == m_device->number) {
        alDeleteBuffers(1, &clip.m_buffer);
        alGetError();
    }
    clip.m_buffer = 0;
}

void Audio::ReleaseVoice(AudioSource& source) {
    if (m_device && source.m_voice != 0 && source.m_voiceDevice == m_device->number) {
        alDeleteSources(1, &source.m_voice);
        alGetError();
    }
    source.m_voice = 0;
    source.m_playing = false;
}

bool Audio::IsSounding(const AudioSource& source) const {
    if (m_device && source.m_voice != 0 && source.m_voiceDevice == m_device->number) {
        ALint state = AL_STOPPED;
        alGetSourcei(source.m_voice, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    return source.m_loops || Time::GameTime() < source.m_startedAt + source.m_playSeconds;
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace plume
