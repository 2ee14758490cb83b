#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace plume {

class AudioClip;
class AudioSource;
class ComponentRegistry;

/// The sound output, which mixes the playing `AudioSource`s. At first there is none and all is
/// silent; the program opens the machine's device, and tests open a loopback device that mixes into
/// memory. What the sources were told in a frame reaches the device at its end, all together, so a
/// sound starts with the volume, pitch and loop that it had by then.
///
/// When the device cannot be opened, or fails later, the game goes on silent and the log says so
/// once. Sources behave the same with or without a device.
class Audio final : public Service<Audio> {
public:
    Audio();
    ~Audio() override;

    /// Opens the machine's own sound device in place of any other. False if there is none.
    bool OpenDevice();
    /// Opens a device that plays into memory: two channels at the given rate, in samples from -1
    /// to 1 that are neither dithered nor limited, so that what is heard can be measured.
    bool OpenLoopback(int framesPerSecond);
    bool HasDevice() const { return m_device != nullptr; }

    /// Mixes what the loopback device plays next: the samples of frames, left then right.
    void RenderLoopback(std::span<float> samples);

    /// Every sound that starts, with the values that it starts with, at the end of its frame.
    Signal<const AudioSource&> started;

    /// Hands the sources' changes of the frame to the device.
    void Present() override;

private:
    friend class AudioClip;
    friend class AudioSource;

    struct Device;

    void Queue(AudioSource& source);
    void Apply(AudioSource& source);
    /// Hands the source's values to the device; a restart stops what it played first.
    void Send(AudioSource& source, bool restarts, bool starts);
    /// The device's copy of the clip, made on first use; 0 if the device failed.
    std::uint32_t BufferOf(const AudioClip& clip);
    void ReleaseBuffer(const AudioClip& clip);
    void ReleaseVoice(AudioSource& source);
    /// Whether the device still plays the source's sound; with no device, whether it would.
    bool IsSounding(const AudioSource& source) const;
    /// Closes the device after a failure, and says so once.
    void Fail(const char* what);
    bool Open(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_device;
    /// Gives each device a number, so that clips and sources know whether their copies are of it.
    std::uint32_t m_lastDevice = 0;
    bool m_failureLogged = false;
    std::vector<Ref<AudioSource>> m_queued;
    std::vector<Ref<AudioSource>> m_applying;
};

/// Lets templates name `AudioSource`.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace plume
