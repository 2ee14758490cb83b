/*
 * Analyses a sound with a windowed Fourier transform, to give either one number or a picture.
 * `PowerAt` serves both: `EnergyShareAbove` sums its bins over overlapping windows, while
 * `DrawSound` turns them into colours, one window for each column. The picture is painted in
 * layers, waveform, spectrogram, then frequency lines, and later layers cover earlier ones.
 * Nothing is kept between calls.
 */
#include "bake/sounds/sound_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace plume::bake::sounds {

namespace {

constexpr int kPictureWidth = 900;
constexpr int kWaveHeight = 200;
constexpr int kSpectrumHeight = 360;
// Must be a power of two for `Transform`. At 44100 frames a second a window lasts about 46 ms and
// its bins lie about 21.5 Hz apart.
constexpr std::size_t kWindow = 2048;
constexpr double kFloorDecibels = -100;

// A radix-2 fast Fourier transform in place, without scaling: `PowerAt` does that. The size must
// be a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, which the passes below rely on. `j` is `i` with its
    // bits mirrored, counted up by carrying from the top bit down: for 8 values it runs 4, 2, 6 as
    // `i` runs 1, 2, 3. Swapping only when `i < j` keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one, from pairs up to the
    // whole.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / length);
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = values[start + k];
                const std::complex<double> b = values[start + k + length / 2] * w;
                values[start + k] = a + b;
                values[start + k + length / 2] = a - b;
                w *= turn;
            }
        }
    }
}

/// The power of each frequency bin of the Hann-windowed stretch centred on `centre`, both
/// channels added, scaled so that a full-scale sine on one side reads 1.
std::vector<double> PowerAt(const StereoBuffer& sound, std::int64_t centre) {
    // For real input the upper half of the spectrum mirrors the lower, so half the bins are
    // enough.
    std::vector<double> power(kWindow / 2, 0);
    double windowSum = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
        windowSum += 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow);
    }
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        std::vector<std::complex<double>> values(kWindow);
        for (std::size_t i = 0; i < kWindow; ++i) {
            const std::int64_t at =
                centre - static_cast<std::int64_t>(kWindow / 2) + static_cast<std::int64_t>(i);
            // Frames before the start or past the end count as silence. `at` is signed because it
            // goes below 0 for a centre near the start.
            if (at < 0 || at >= static_cast<std::int64_t>(channel->size())) continue;
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kWindow);
            values[i] = (*channel)[static_cast<std::size_t>(at)] * hann;
        }
        Transform(values);
        for (std::size_t k = 0; k < power.size(); ++k) {
            // A sine of amplitude 1 that falls on a bin comes out as half the window's sum, so 2 /
            // `windowSum` brings it to 1 before squaring.
            power[k] += std::norm(values[k] * 2.0 / windowSum);
        }
    }
    return power;
}

std::array<std::uint8_t, 3> Heat(double decibels) {
    // Night blue through violet and orange to a pale yellow.
    static constexpr std::array<std::array<double, 3>, 5> kStops{{{0.03, 0.03, 0.10},
                                                                  {0.25, 0.05, 0.45},
                                                                  {0.75, 0.15, 0.40},
                                                                  {0.98, 0.55, 0.10},
                                                                  {1.00, 0.97, 0.75}}};
    // Maps -100 to 0 decibels onto 0 to 4 along the stops, and holds louder or quieter values at
    // the ends. -30 gives 2.8: four fifths of the way from the third stop to the fourth, or red
    // 238, green 120, blue 41.
    const double t =
        std::clamp((decibels - kFloorDecibels) / -kFloorDecibels, 0.0, 1.0) * (kStops.size() - 1);
    // At 0 decibels `t` is 4; stopping at 3 keeps `low + 1` inside the table, with a share of 1.
    const auto low = std::min(static_cast<std::size_t>(t), kStops.size() - 2);
    const double share = t - static_cast<double>(low);
    std::array<std::uint8_t, 3> rgb{};
    for (std::size_t c = 0; c < 3; ++c) {
        const double value = kStops[low][c] + (kStops[low + 1][c] - kStops[low][c]) * share;
        rgb[c] = static_cast<std::uint8_t>(std::lround(value * 255));
    }
    return rgb;
}

// Points outside the image are dropped, so callers may draw past its edges. A pixel is four bytes,
// the last of them opaque alpha.
void Put(Image& image, int x, int y, std::array<std::uint8_t, 3> rgb) {
    if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y) return;
    std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.size.x + x) * 4];
    pixel[0] = rgb[0];
    pixel[1] = rgb[1];
    pixel[2] = rgb[2];
    pixel[3] = 255;
}

}  // namespace

double EnergyShareAbove(const StereoBuffer& sound, int rate, double hertz) {
    double above = 0;
    double total = 0;
    const auto binHertz = static_cast<double>(rate) / kWindow;
    // Windows overlap by half, so what fades at the edge of one lies near the middle of another.
    // Running half a window past the end gives the last frames the same cover.
    for (std::size_t centre = 0; centre < sound.Frames() + kWindow / 2; centre += kWindow / 2) {
        const std::vector<double> power = PowerAt(sound, static_cast<std::int64_t>(centre));
        for (std::size_t k = 0; k < power.size(); ++k) {
            total += power[k];
            // A bin counts whole, by its own frequency: at 44100, a limit of 14000 starts at bin
            // 651, about 14018 Hz.
            if (static_cast<double>(k) * binHertz >= hertz) above += power[k];
        }
    }
    // A silent or empty sound gives 0 instead of a division by zero.
    return total > 0 ? above / total : 0;
}

Image DrawSound(const StereoBuffer& sound, int rate) {
    Image image;
    image.size = {kPictureWidth, kWaveHeight + kSpectrumHeight};
    image.pixels.assign(static_cast<std::size_t>(image.size.x) * image.size.y * 4, 255);
    // At least 1, so that an empty sound still gets a picture; the loops check the real length
    // before reading.
    const std::size_t frames = std::max<std::size_t>(sound.Frames(), 1);
    // The waveform: the least and most of each column, left in blue over right in orange.
    for (int y = 0; y < kWaveHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) Put(image, x, y, {250, 248, 240});
    }
    for (int x = 0; x < kPictureWidth; ++x) Put(image, x, kWaveHeight / 2, {200, 200, 200});
    // Listed in painting order, right before left, and matched by index with `channels`.
    const std::array<std::array<std::uint8_t, 3>, 2> colours{{{230, 130, 40}, {40, 90, 200}}};
    const std::array<const std::vector<double>*, 2> channels{&sound.right, &sound.left};
    for (std::size_t c = 0; c < 2; ++c) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const std::size_t from = frames * x / kPictureWidth;
            // A sound of 44100 frames gives 49 to a column. With fewer frames than columns, each
            // column still takes one, so frames repeat and leave no gaps.
            const std::size_t to = std::max(from + 1, frames * (x + 1) / kPictureWidth);
            // Starting both at 0 makes each column reach the centre line.
            double low = 0;
            double high = 0;
            for (std::size_t i = from; i < to && i < sound.Frames(); ++i) {
                low = std::min(low, (*channels[c])[i]);
                high = std::max(high, (*channels[c])[i]);
            }
            const auto row = [](double v) {
                return static_cast<int>(std::lround((1 - v) / 2 * (kWaveHeight - 1)));
            };
            // 1 falls on row 0, 0 on row 100 and -1 on row 199. Samples above 1 are clipped by
            // `Put`; those below -1 run into the spectrogram's area, which is painted over
            // afterwards.
            for (int y = row(high); y <= row(low); ++y) Put(image, x, y, colours[c]);
        }
    }
    // The spectrogram, low frequencies at the bottom.
    for (int x = 0; x < kPictureWidth; ++x) {
        // The middle of the column's stretch of time, hence the odd multiples of half a column.
        const auto centre = static_cast<std::int64_t>(frames * (2 * x + 1) / (2 * kPictureWidth));
        const std::vector<double> power = PowerAt(sound, centre);
        for (int y = 0; y < kSpectrumHeight; ++y) {
            const double from = static_cast<double>(kSpectrumHeight - 1 - y) / kSpectrumHeight;
            const double to = static_cast<double>(kSpectrumHeight - y) / kSpectrumHeight;
            const auto first = static_cast<std::size_t>(from * power.size());
            // A row spans nearly three of the 1024 bins: the bottom one takes bins 0 and 1, the
            // next 2 to 4. The strongest is shown, so a thin tone is not averaged away.
            const auto last = std::max(first + 1, static_cast<std::size_t>(to * power.size()));
            double most = 0;
            for (std::size_t k = first; k < last && k < power.size(); ++k)
                most = std::max(most, power[k]);
            // The logarithm of 0 is minus infinity, so silence is set to the floor.
            const double decibels = most > 0 ? 10 * std::log10(most) : kFloorDecibels;
            Put(image, x, kWaveHeight + y, Heat(decibels));
        }
    }
    const double nyquist = rate / 2.0;
    for (double hertz = 5000; hertz < nyquist; hertz += 5000) {
        // At a rate of 44100, 5000 Hz lies 82 rows above the bottom row, on row 477. Only every
        // fourth pixel is drawn, which leaves the spectrogram visible beneath.
        const int y = kWaveHeight + kSpectrumHeight - 1 -
                      static_cast<int>(std::lround(hertz / nyquist * kSpectrumHeight));
        for (int x = 0; x < kPictureWidth; x += 4) Put(image, x, y, {150, 150, 150});
    }
    return image;
}

}  // namespace plume::bake::sounds
