/*
 * Renders one note by adding each layer of its instrument into a stereo buffer, frame by frame.
 * For a layer, glide and vibrato bend the pitch, the pitch advances a phase, and the phase gives a
 * sum of odd harmonics; a noise layer draws random values instead. The value then passes the
 * filter, the envelope, the gain and the pan. SoundingSeconds sets how many frames a layer runs
 * and relies on the same 60 decibel fall as the envelope, so a change to one has to be matched in
 * the other.
 */
#include "bake/sounds/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "bake/sounds/filters.h"

namespace plume::bake::sounds {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
/// Falls are given as the time to fall by 60 decibels, a thousandth of the level.
constexpr double kSixtyDecibels = 1e-3;
/// A layer is silent, and stops, once it has fallen by 90 decibels: below the last bit of a file.
constexpr double kSilentFalls = 1.5;
/// A glide has gone 99 % of its way in its time.
constexpr double kGlideLeft = 0.01;
/// A vibrato grows over this long after its delay, instead of starting at once.
constexpr double kVibratoGrowSeconds = 0.3;

double Fall(double seconds, double fallSeconds) {
    static const double kLogFall = std::log(kSixtyDecibels);
    return std::exp(kLogFall * seconds / fallSeconds);
}

/// The level of an envelope held for `held` seconds, at `t` seconds from its start.
double EnvelopeLevel(const Envelope& envelope, double t, double held) {
    // The level while the note is down. The attack is a squared sine, which is flat at both ends
    // and so starts and ends without a click; halfway through it is at 0.5. An attack of 0 never
    // enters that branch, so nothing is divided by zero. Without a decay the level stays at 1.
    const auto struck = [&](double at) {
        if (at < envelope.attack) {
            const double rise = std::sin(std::numbers::pi / 2 * at / envelope.attack);
            return rise * rise;
        }
        const double falling = at - envelope.attack - envelope.hold;
        if (falling <= 0 || !envelope.decay) return 1.0;
        return envelope.sustain + (1 - envelope.sustain) * Fall(falling, *envelope.decay);
    };
    if (t < held) return struck(t);
    // The release starts from the level reached when the note is let go, so a note let go in the
    // middle of its attack falls from there without a jump.
    return struck(held) * Fall(t - held, envelope.release);
}

/// The amplitudes of the odd harmonics of a wave, the fundamental first; a sine has one.
std::vector<double> OddHarmonicsOf(const Layer& layer) {
    std::vector<double> amplitudes;
    switch (layer.wave) {
        case Wave::Sine:
        case Wave::Noise:
            amplitudes.push_back(1);
            break;
        case Wave::Triangle:
            for (int k = 0; k < layer.harmonics; ++k) {
                const int n = 2 * k + 1;
                const double sign = k % 2 == 0 ? 1 : -1;
                // The signs alternate and the size falls with the square of n: about 0.811, -0.090
                // and 0.032 for the harmonics 1, 3 and 5.
                amplitudes.push_back(sign * 8 / (std::numbers::pi * std::numbers::pi * n * n));
            }
            break;
        case Wave::SoftSquare:
            // Tapered toward the last harmonic, which rounds the corners and keeps out the ring.
            for (int k = 0; k < layer.harmonics; ++k) {
                const int n = 2 * k + 1;
                // With 4 harmonics the squared taper is 1 at k = 0 and 0.5 at k = 2. It would
                // reach 0 only at k = 4, so the last harmonic still sounds.
                const double taper = std::cos(std::numbers::pi / 2 * k / layer.harmonics);
                amplitudes.push_back(4 / (std::numbers::pi * n) * taper * taper);
            }
            break;
    }
    return amplitudes;
}

/// The sum of odd harmonics of `phase`, those at or above `highest` hertz left out. Each next
/// one comes from the two before it, sin((n + 2)x) = 2 cos(2x) sin(nx) - sin((n - 2)x), which
/// spares a sine for each.
double OddHarmonics(const std::vector<double>& amplitudes, double phase, double hertz,
                    double highest) {
    const double first = std::sin(phase);
    double value = amplitudes[0] * first;
    if (amplitudes.size() == 1) return value;
    const double twice = 2 * std::cos(2 * phase);
    double previous = -first;  // sin(-x)
    double current = first;
    for (std::size_t k = 1; k < amplitudes.size(); ++k) {
        // Index k stands for harmonic 2k + 1. For 1000 hertz under a limit of 8000, the harmonics
        // 1, 3, 5 and 7 are kept and the ninth ends the loop; those after it are higher still.
        if (static_cast<double>(2 * k + 1) * hertz >= highest) break;
        const double next = twice * current - previous;
        previous = current;
        current = next;
        value += amplitudes[k] * current;
    }
    return value;
}

void PlayLayer(const Layer& layer, const NotePlay& note, double rate, double highest, bool loops,
               RandomGenerator& random, StereoBuffer& out) {
    const bool noise = layer.wave == Wave::Noise;
    // A layer's own hertz win over the pitch of the note, which lets a pitched layer sound in a
    // hit that has none. Noise needs no pitch and may go on with a base of 0.
    double base = layer.hertz ? *layer.hertz : note.hertz * layer.ratio;
    if (!noise && base <= 0) {
        throw DataError("a layer of a wave needs a note, or hertz of its own");
    }
    base *= std::pow(2.0, layer.cents / 1200);
    const std::vector<double> harmonics = OddHarmonicsOf(layer);
    const double level = std::pow(10.0, layer.gain / 20) * note.gain * note.velocity;
    const double pan = std::clamp(note.pan + layer.pan, -1.0, 1.0);
    // The squares of the two shares add up to 1, so the power stays the same wherever the sound is
    // placed. The centre gives 0.707 to each side, and a pan of -1 gives 1 to the left and 0 to
    // the right.
    const double toLeft = std::cos((pan + 1) * std::numbers::pi / 4);
    const double toRight = std::sin((pan + 1) * std::numbers::pi / 4);
    const double fmIndex = layer.fmIndex * note.velocity;

    const auto length =
        static_cast<std::int64_t>(std::ceil(SoundingSeconds(layer, note.heldSeconds) * rate));
    const auto frames = static_cast<std::int64_t>(out.Frames());
    SweepFilter filter;
    double filterFrom = 0;
    double filterTo = 0;
    if (layer.filter) {
        const double scale = layer.filter->ratio ? base : 1;
        // A ratio ties the corner to the pitch of the layer, cents included, and then the end of
        // the sweep is a ratio too. Otherwise both are in hertz. Without an end the corner stays
        // where it starts.
        filterFrom = (layer.filter->ratio ? *layer.filter->ratio : layer.filter->hertz) * scale;
        filterTo = layer.filter->to ? *layer.filter->to * scale : filterFrom;
    }
    double phase = 0;
    double modulatorPhase = 0;
    double glide = layer.glide;
    // The factor for one frame, chosen so that the product over glideSeconds is kGlideLeft: a
    // glide from 12 semitones away is 0.12 away after that time.
    const double glideStep = std::pow(kGlideLeft, 1 / (layer.glideSeconds * rate));
    for (std::int64_t i = 0; i < length; ++i) {
        std::int64_t frame = note.startFrame + i;
        if (loops) {
            // A tail longer than the loop wraps more than once and adds to itself. The buffer must
            // hold at least one frame here.
            frame %= frames;
        } else if (frame >= frames) {
            break;
        }
        const double t = static_cast<double>(i) / rate;

        double semitones = glide;
        glide *= glideStep;
        if (layer.vibratoHertz > 0 && t > layer.vibratoDelay) {
            const double grown = std::min(1.0, (t - layer.vibratoDelay) / kVibratoGrowSeconds);
            semitones += grown * layer.vibratoCents / 100 *
                         std::sin(kTau * layer.vibratoHertz * (t - layer.vibratoDelay));
        }
        const double hertz = semitones == 0 ? base : base * std::exp2(semitones / 12);

        double value = 0;
        if (noise) {
            // The layers of a note share one generator, so the number of frames a noise layer runs
            // decides which values the noise layers after it get.
            value = random.Range(-1.0F, 1.0F);
        } else {
            const double index = layer.fmDecay ? fmIndex * Fall(t, *layer.fmDecay) : fmIndex;
            const double bend = index == 0 ? 0 : index * std::sin(modulatorPhase);
            if (hertz < highest) value = OddHarmonics(harmonics, phase + bend, hertz, highest);
            // The phase is summed from the pitch of each frame rather than worked out from t, so a
            // changing pitch bends the wave without a jump. It also moves on while the wave is
            // muted for being too high.
            phase += kTau * hertz / rate;
            if (phase >= kTau) phase -= kTau;
            modulatorPhase += kTau * hertz * layer.fmRatio / rate;
            // A high fmRatio can carry the modulator through several turns in one frame, so all
            // whole turns are taken off, not just one.
            if (modulatorPhase >= kTau) modulatorPhase -= kTau * std::floor(modulatorPhase / kTau);
        }
        if (layer.filter) {
            const double progress =
                layer.filter->seconds > 0 ? std::min(1.0, t / layer.filter->seconds) : 1.0;
            // The corner moves by equal ratios in equal times, as pitch is heard: from 200 to 3200
            // hertz it is at 800 halfway. Both ends have to be above 0 for this.
            const double corner = filterFrom * std::pow(filterTo / filterFrom, progress);
            const SweepFilter::Outputs shaped = filter.Step(value, corner, layer.filter->q, rate);
            switch (layer.filter->type) {
                case FilterType::Lowpass:
                    value = shaped.lowpass;
                    break;
                case FilterType::Highpass:
                    value = shaped.highpass;
                    break;
                case FilterType::Bandpass:
                    value = shaped.bandpass;
                    break;
            }
        }
        // The envelope comes after the filter, so the filter's own ringing fades with the note.
        value *= level * EnvelopeLevel(layer.envelope, t, note.heldSeconds);
        out.left[static_cast<std::size_t>(frame)] += value * toLeft;
        out.right[static_cast<std::size_t>(frame)] += value * toRight;
    }
}

}  // namespace

double SoundingSeconds(const Layer& layer, double heldSeconds) {
    const Envelope& envelope = layer.envelope;
    double end = heldSeconds + kSilentFalls * envelope.release;
    if (envelope.decay && envelope.sustain == 0) {
        // A layer that decays to nothing may end before its release does. With an attack of 0.01,
        // no hold and a decay of 0.4 it ends at 0.61 seconds, even if the note is held for 2.
        end = std::min(end, envelope.attack + envelope.hold + kSilentFalls * *envelope.decay);
    }
    return end;
}

void PlayNote(const Instrument& instrument, const NotePlay& note, double rate, double highest,
              bool loops, StereoBuffer& out) {
    RandomGenerator random(note.seed);
    for (const Layer& layer : instrument.layers) {
        PlayLayer(layer, note, rate, highest, loops, random, out);
    }
}

}  // namespace plume::bake::sounds
