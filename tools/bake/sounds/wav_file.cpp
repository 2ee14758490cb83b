/*
 * Builds a whole WAV file in memory: a header of 44 bytes, then the left and right sample of each
 * frame in turn. Numbers are written lowest byte first, as RIFF wants them, whatever the byte
 * order of the machine.
 */
#include "bake/sounds/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plume::bake::sounds {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr double kFullScale = 32767;
constexpr std::uint32_t kPcmFormat = 1;
constexpr std::uint32_t kFormatChunkBytes = 16;
// The size in the RIFF header leaves out its own first 8 bytes, hence 36 of the 44.
constexpr std::uint32_t kHeaderBytes = 36;

void Append(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint16_t Sample(double x) {
    // Clamping comes before the cast, since converting a double beyond the range of the integer is
    // undefined. Both ends are 32767 steps from 0, so -32768 is never written.
    const double step = std::clamp(std::round(x * kFullScale), -kFullScale, kFullScale);
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(step));
}

}  // namespace

std::string EncodeWav(const StereoBuffer& sound, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.Frames() * kChannels * kBytesPerSample);
    const auto frameRate = static_cast<std::uint32_t>(rate);
    std::string bytes = "RIFF";
    Append(bytes, kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatChunkBytes, 4);
    Append(bytes, kPcmFormat, 2);
    Append(bytes, kChannels, 2);
    Append(bytes, frameRate, 4);
    Append(bytes, frameRate * kChannels * kBytesPerSample, 4);
    Append(bytes, kChannels * kBytesPerSample, 2);
    Append(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (std::size_t i = 0; i < sound.Frames(); ++i) {
        Append(bytes, Sample(sound.left[i]), 2);
        Append(bytes, Sample(sound.right[i]), 2);
    }
    return bytes;
}

}  // namespace plume::bake::sounds
