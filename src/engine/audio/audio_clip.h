#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"

namespace plume {

/// A sound held whole in memory: 16-bit samples of one or two channels, the channels of a frame
/// side by side. It is read from a ".wav" file of plain 16-bit PCM: a RIFF "WAVE" file with a
/// "fmt " chunk of format 1, one or two channels and 16 bits a sample, then a "data" chunk; other
/// chunks are passed over. Anything else is refused as damaged.
class AudioClip final : public Resource {
public:
    static constexpr std::string_view kTypeName = "AudioClip";
    static constexpr std::string_view kExtension = ".wav";
    static std::shared_ptr<AudioClip> Read(const ContentSource& source, const std::string& path);

    /// Throws `DataError` with the file's name if the bytes are no such file.
    static std::shared_ptr<AudioClip> Parse(std::string_view bytes, std::string_view fileName);

    /// `channels` is 1 or 2; `samples` holds whole frames.
    AudioClip(std::vector<std::int16_t> samples, int channels, int framesPerSecond);
    ~AudioClip() override;

    int Channels() const { return m_channels; }
    int FramesPerSecond() const { return m_framesPerSecond; }
    int FrameCount() const { return static_cast<int>(m_samples.size()) / m_channels; }
    /// How long it plays at pitch 1.
    float Seconds() const { return static_cast<float>(FrameCount()) / m_framesPerSecond; }
    std::span<const std::int16_t> Samples() const { return m_samples; }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return m_samples.size() * sizeof(std::int16_t); }

private:
    friend class Audio;

    std::vector<std::int16_t> m_samples;
    int m_channels;
    int m_framesPerSecond;
    /// The sound device's copy, and the device that it belongs to; 0 for none.
    mutable std::uint32_t m_buffer = 0;
    mutable std::uint32_t m_bufferDevice = 0;
};

}  // namespace plume
