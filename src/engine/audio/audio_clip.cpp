/*
 * Turns the bytes of a WAV file into an AudioClip, and lets the clip give up its device buffer
 * when it dies. Read fetches the bytes and Parse walks the chunks with a RiffReader, which checks
 * the bounds of what it reads and throws DataError on damage. The walk ends at the first data
 * chunk, whose samples go into the new clip, so the format chunk must come before it.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/failure.h"

namespace plume {

namespace {

constexpr int kPcmFormat = 1;
constexpr int kBitsPerSample = 16;
constexpr std::uint32_t kHighestRate = 384'000;

/// Reads the little-endian numbers and the chunks of a RIFF file, refusing to read past its end.
class RiffReader {
public:
    // Both views are borrowed, so the bytes and the file name must outlive the reader.
    RiffReader(std::string_view bytes, std::string_view fileName)
        : m_bytes(bytes), m_fileName(fileName) {}

    // Goes from the last byte to the first, so that the highest comes in first: the bytes 0x10
    // 0x27 give 0x27, then 0x2710, which is 10000. A width above 4 would not fit the result.
    std::uint32_t Number(std::size_t at, std::size_t width) const {
        Need(at, width);
        std::uint32_t value = 0;
        for (std::size_t i = width; i-- > 0;) {
            value = value << 8 | static_cast<unsigned char>(m_bytes[at + i]);
        }
        return value;
    }

    std::string_view Text(std::size_t at, std::size_t length) const {
        Need(at, length);
        return m_bytes.substr(at, length);
    }

    void Need(std::size_t at, std::size_t length) const {
        // Compares with what is left after `at` instead of adding the two numbers, as their sum
        // could wrap around; the first test keeps the subtraction from going below zero.
        if (at > m_bytes.size() || length > m_bytes.size() - at) Fail("is cut short");
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("The sound {} {}", m_fileName, problem));
    }

    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::string_view m_fileName;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Read(const ContentSource& source, const std::string& path) {
    const std::string fileName = path + std::string(kExtension);
    const std::optional<std::string> bytes = source.Read(fileName);
    // A missing file gives null, while a damaged one throws from Parse.
    if (!bytes) return nullptr;
    return Parse(*bytes, fileName);
}

std::shared_ptr<AudioClip> AudioClip::Parse(std::string_view bytes, std::string_view fileName) {
    const RiffReader riff(bytes, fileName);
    if (riff.Size() < 12 || riff.Text(0, 4) != "RIFF" || riff.Text(8, 4) != "WAVE") {
        riff.Fail("is no RIFF WAVE file");
    }
    int channels = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    while (at + 8 <= riff.Size()) {
        const std::string_view id = riff.Text(at, 4);
        const std::size_t size = riff.Number(at + 4, 4);
        const std::size_t body = at + 8;
        riff.Need(body, size);
        if (id == "fmt ") {
            if (size < 16) riff.Fail("has a short format chunk");
            if (riff.Number(body, 2) != kPcmFormat || riff.Number(body + 14, 2) != kBitsPerSample) {
                riff.Fail("is not 16-bit PCM");
            }
            channels = static_cast<int>(riff.Number(body + 2, 2));
            rate = riff.Number(body + 4, 4);
            if (channels < 1 || channels > 2) riff.Fail("has neither one channel nor two");
            if (rate == 0 || rate > kHighestRate) riff.Fail("has an impossible sample rate");
        } else if (id == "data") {
            // Still 0 when no format chunk has been read; the frame size below depends on it.
            if (channels == 0) riff.Fail("has its samples before its format");
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
            // Two channels make 4 bytes a frame, so a chunk of 10 bytes is refused.
            if (size % frameBytes != 0) riff.Fail("ends within a frame");
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(riff.Number(body + 2 * i, 2));
            }
            return std::make_shared<AudioClip>(std::move(samples), channels,
                                               static_cast<int>(rate));
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    riff.Fail("has no samples");
}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int framesPerSecond)
    : m_samples(std::move(samples)), m_channels(channels), m_framesPerSecond(framesPerSecond) {
    Expect(channels == 1 || channels == 2, "a clip has one channel or two");
    Expect(framesPerSecond > 0, "a clip has frames each second");
    Expect(m_samples.size() % static_cast<std::size_t>(channels) == 0, "a clip holds whole frames");
}

AudioClip::~AudioClip() {
    if (Audio* audio = Audio::Existing()) audio->ReleaseBuffer(*this);
}

}  // namespace plume
