#include "bake/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "bake/sounds/filters.h"

namespace plume::bake::sounds {

namespace {

constexpr double kSilence = -200;
/// The ear takes about this long to hear how loud a short sound is.
constexpr double kEffectWindowSeconds = 0.1;
/// The ear's weighting: a lift of the highs over a gentle cut of the lows.
constexpr double kShelfHertz = 1681.97;
constexpr double kShelfDecibels = 4.0;
constexpr double kShelfQ = 0.7072;
constexpr double kLowCutHertz = 38.135;
constexpr double kLowCutQ = 0.5003;
/// What the weighting adds at 1 kHz, taken back so that 0 is a full-scale square there.
constexpr double kWeightingAt1kHz = 0.691;

/// The true peak is looked for at this many points a sample, each read through a windowed sinc
/// of this many samples on each side.
constexpr int kOversampling = 4;
constexpr int kSincReach = 16;

/// The limiter reaches its gain this long before a peak, and lets go over about this long.
constexpr double kLookAheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.08;
/// Kept below the ceiling, for the rounding of gains between samples.
constexpr double kCeilingMargin = 0.15;
/// More limiting than this changes the character of a sound.
constexpr double kMostLimiting = 6;
constexpr int kLoudnessRounds = 8;
constexpr double kLoudnessSlack = 0.01;

double Decibels(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : kSilence;
}

double Linear(double decibels) {
    return std::pow(10.0, decibels / 20);
}

std::size_t Wrap(std::int64_t i, std::size_t n) {
    const auto size = static_cast<std::int64_t>(n);
    return static_cast<std::size_t>((i % size + size) % size);
}

/// The channel weighted as the ear hears it; a loop is run through twice, so that the filters
/// start in the state in which its end leaves them.
std::vector<double> Weighted(const std::vector<double>& channel, double rate, Ends ends) {
    Biquad shelf = Biquad::HighShelf(kShelfHertz, kShelfDecibels, kShelfQ, rate);
    Biquad lowCut = Biquad::Highpass(kLowCutHertz, kLowCutQ, rate);
    if (ends == Ends::Looped) {
        for (const double x : channel) lowCut.Step(shelf.Step(x));
    }
    std::vector<double> weighted(channel.size());
    for (std::size_t i = 0; i < channel.size(); ++i)
        weighted[i] = lowCut.Step(shelf.Step(channel[i]));
    return weighted;
}

/// The windowed sinc through which points between samples are read.
double Sinc(double t) {
    if (t == 0) return 1;
    const double x = std::numbers::pi * t;
    const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kSincReach);
    return std::sin(x) / x * window;
}

/// The highest level of each frame and of the stretch up to the next frame, on either side.
std::vector<double> FramePeaks(const StereoBuffer& sound, Ends ends) {
    const std::size_t n = sound.Frames();
    std::vector<double> peaks(n, 0);
    if (n == 0) return peaks;
    double taps[kOversampling][2 * kSincReach];
    for (int phase = 1; phase < kOversampling; ++phase) {
        for (int k = 0; k < 2 * kSincReach; ++k) {
            const double offset = static_cast<double>(phase) / kOversampling;
            taps[phase][k] = Sinc(offset - (k - kSincReach + 1));
        }
    }
    const auto reach = static_cast<std::size_t>(kSincReach);
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        // The channel with what lies beyond its ends: silence, or for a loop its other end.
        std::vector<double> padded(n + 2 * reach, 0);
        std::copy(channel->begin(), channel->end(), padded.begin() + kSincReach);
        if (ends == Ends::Looped) {
            for (std::size_t i = 0; i < reach; ++i) {
                padded[i] = (*channel)[Wrap(static_cast<std::int64_t>(i) - kSincReach, n)];
                padded[n + reach + i] = (*channel)[i % n];
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            // Taps k reach the samples from i - reach + 1 to i + reach.
            const double* around = &padded[i + 1];
            double peak = std::abs((*channel)[i]);
            for (int phase = 1; phase < kOversampling; ++phase) {
                double value = 0;
                for (int k = 0; k < 2 * kSincReach; ++k) value += taps[phase][k] * around[k];
                peak = std::max(peak, std::abs(value));
            }
            peaks[i] = std::max(peaks[i], peak);
        }
    }
    return peaks;
}

/// The gain of each frame that keeps `peaks` at or below `ceiling` (linear): it reaches each
/// peak's gain ahead of the peak, and smoothly, and recovers slowly. Every gain is at most what
/// its own frame needs, which a plain smoothing would not promise.
std::vector<double> LimiterGains(const std::vector<double>& peaks, double ceiling, double rate,
                                 Ends ends) {
    const std::size_t n = peaks.size();
    const auto reach = std::max<std::size_t>(1, static_cast<std::size_t>(kLookAheadSeconds * rate));
    // A loop is worked out over three rounds, the middle one kept; an effect is led by unlimited
    // frames.
    const std::size_t lead = ends == Ends::Looped ? n : reach;
    const std::size_t total = ends == Ends::Looped ? 3 * n : reach + n;
    std::vector<double> needed(total, 1);
    for (std::size_t i = 0; i < total; ++i) {
        if (i < lead && ends == Ends::Silent) continue;
        const double peak = peaks[(i - lead + n) % n];
        if (peak > ceiling) needed[i] = ceiling / peak;
    }
    // The least gain needed over the frames ahead.
    std::vector<double> held(total);
    std::deque<std::size_t> window;
    for (std::size_t j = total; j-- > 0;) {
        while (!window.empty() && needed[window.back()] >= needed[j]) window.pop_back();
        window.push_back(j);
        while (window.front() >= j + reach) window.pop_front();
        held[j] = needed[window.front()];
    }
    const double recovery = 1 - std::exp(-1 / (kReleaseSeconds * rate));
    double gain = 1;
    for (std::size_t i = 0; i < total; ++i) {
        gain = std::min(held[i], gain + (1 - gain) * recovery);
        held[i] = gain;
    }
    // The mean over the frames behind: each of them was held at most at this frame's need.
    std::vector<double> gains(n);
    double sum = 0;
    for (std::size_t i = 0; i < total; ++i) {
        sum += held[i];
        if (i >= reach) sum -= held[i - reach];
        if (i >= lead && i < lead + n) gains[i - lead] = sum / static_cast<double>(reach);
    }
    return gains;
}

/// The loudness of a mean weighted power.
double Level(double power) {
    return power > 0 ? 10 * std::log10(power) - kWeightingAt1kHz : kSilence;
}

}  // namespace

double Loudness(const StereoBuffer& sound, double rate, Ends ends) {
    const std::size_t n = sound.Frames();
    if (n == 0) return kSilence;
    const std::vector<double> left = Weighted(sound.left, rate, ends);
    const std::vector<double> right = Weighted(sound.right, rate, ends);
    std::vector<double> power(n);
    for (std::size_t i = 0; i < n; ++i) power[i] = left[i] * left[i] + right[i] * right[i];
    if (ends == Ends::Looped) {
        double sum = 0;
        for (const double p : power) sum += p;
        return Level(sum / static_cast<double>(n));
    }
    const auto window = static_cast<std::size_t>(kEffectWindowSeconds * rate);
    double loudest = 0;
    if (n <= window) {
        for (const double p : power) loudest += p;
    } else {
        double sum = 0;
        for (std::size_t i = 0; i < window; ++i) sum += power[i];
        loudest = sum;
        for (std::size_t start = 1; start + window <= n; ++start) {
            sum += power[start + window - 1] - power[start - 1];
            loudest = std::max(loudest, sum);
        }
    }
    return Level(loudest / static_cast<double>(window));
}
double TruePeak(const StereoBuffer& sound, Ends ends) {
    const std::vector<double> peaks = FramePeaks(sound, ends);
    return Decibels(peaks.empty() ? 0 : *std::max_element(peaks.begin(), peaks.end()));
}

void Master(StereoBuffer& sound, double rate, double loudness, double ceiling, Ends ends) {
    const double measured = Loudness(sound, rate, ends);
    if (measured <= kSilence) throw DataError("it is silent");
    const std::vector<double> peaks = FramePeaks(sound, ends);
    const double limit = Linear(ceiling - kCeilingMargin);
    double gain = Linear(loudness - measured);
    StereoBuffer mastered;
    std::vector<double> gains;
    for (int round = 0; round < kLoudnessRounds; ++round) {
        std::vector<double> scaled(peaks.size());
        for (std::size_t i = 0; i < peaks.size(); ++i) scaled[i] = peaks[i] * gain;
        gains = LimiterGains(scaled, limit, rate, ends);
        mastered = sound;
        for (std::size_t i = 0; i < gains.size(); ++i) {
            mastered.left[i] *= gain * gains[i];
            mastered.right[i] *= gain * gains[i];
        }
        const double reached = Loudness(mastered, rate, ends);
        if (std::abs(reached - loudness) < kLoudnessSlack) break;
        gain *= Linear(loudness - reached);
    }
    const double limiting = -Decibels(*std::min_element(gains.begin(), gains.end()));
    if (limiting > kMostLimiting) {
        throw DataError(fmt::format(
            "it would lose {:.1f} decibels to the limiter at its loudness; soften its strike",
            limiting));
    }
    sound = std::move(mastered);
}

void FadeEnds(StereoBuffer& sound, double rate, double inSeconds, double outSeconds) {
    const std::size_t n = sound.Frames();
    const auto fade = [&](std::size_t frames, auto frameAt) {
        frames = std::min(frames, n);
        for (std::size_t i = 0; i < frames; ++i) {
            const double rise = std::sin(std::numbers::pi / 2 * static_cast<double>(i) /
                                         static_cast<double>(frames));
            sound.left[frameAt(i)] *= rise * rise;
            sound.right[frameAt(i)] *= rise * rise;
        }
    };
    fade(static_cast<std::size_t>(inSeconds * rate), [](std::size_t i) { return i; });
    fade(static_cast<std::size_t>(outSeconds * rate), [n](std::size_t i) { return n - 1 - i; });
}

}  // namespace plume::bake::sounds
