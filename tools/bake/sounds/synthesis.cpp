#include "bake/sounds/synthesis.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "bake/sounds/filters.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/room.h"
#include "bake/sounds/voice.h"

namespace plume::bake::sounds {

namespace {

/// The room and echo of a loop run over this many rounds, the last one kept: all their tails
/// have died within two.
constexpr int kLoopRounds = 3;
/// Below this nothing is heard from a phone, and it would only use up the loudness.
constexpr double kLowestHertz = 30;
/// The two stages of a steep, flat low-pass filter.
constexpr double kFlatQs[2] = {0.5412, 1.3066};

std::uint64_t NoteSeed(std::uint64_t seed, std::size_t track, std::size_t event, std::size_t note) {
    // The noise of a note is the same on every round of a loop.
    std::uint64_t mixed = seed;
    for (const std::size_t part : {track, event, note}) {
        mixed ^= part + 0x9E3779B97F4A7C15ULL + (mixed << 6) + (mixed >> 2);
    }
    return mixed;
}

void AddScaled(StereoBuffer& to, const StereoBuffer& from, double share) {
    for (std::size_t i = 0; i < to.Frames(); ++i) {
        to.left[i] += from.left[i] * share;
        to.right[i] += from.right[i] * share;
    }
}

void CutHighsAndLows(std::vector<double>& channel, double highest, double rate) {
    Biquad lowCut = Biquad::Highpass(kLowestHertz, 0.707, rate);
    lowCut.Run(channel);
    for (const double q : kFlatQs) {
        Biquad highCut = Biquad::Lowpass(highest, q, rate);
        highCut.Run(channel);
    }
}

/// The frames of `round` repeated `rounds` times.
StereoBuffer Repeated(const StereoBuffer& round, int rounds) {
    StereoBuffer repeated;
    for (int i = 0; i < rounds; ++i) {
        repeated.left.insert(repeated.left.end(), round.left.begin(), round.left.end());
        repeated.right.insert(repeated.right.end(), round.right.begin(), round.right.end());
    }
    return repeated;
}

/// The last `frames` of the sound.
StereoBuffer LastFrames(const StereoBuffer& sound, std::size_t frames) {
    StereoBuffer last;
    const auto from = static_cast<std::ptrdiff_t>(sound.Frames() - frames);
    last.left.assign(sound.left.begin() + from, sound.left.end());
    last.right.assign(sound.right.begin() + from, sound.right.end());
    return last;
}

StereoBuffer Play(const Recipe& recipe, double rate, std::size_t frames) {
    const double secondsPerBeat = recipe.SecondsPerBeat();
    StereoBuffer mix(frames);
    StereoBuffer toRoom(frames);
    StereoBuffer toEcho(frames);
    bool anyRoom = false;
    bool anyEcho = false;
    for (std::size_t t = 0; t < recipe.tracks.size(); ++t) {
        const Track& track = recipe.tracks[t];
        const Instrument& instrument = recipe.instruments.find(track.instrument)->second;
        StereoBuffer played(frames);
        for (std::size_t e = 0; e < track.score.events.size(); ++e) {
            const ScoreEvent& event = track.score.events[e];
            const double seconds = (track.startBeat + event.beat) * secondsPerBeat;
            NotePlay note;
            note.startFrame = std::llround(seconds * rate);
            note.heldSeconds = event.beats * secondsPerBeat;
            note.velocity = event.velocity;
            note.pan = track.pan;
            note.gain = std::pow(10.0, track.gain / 20);
            const std::size_t count = std::max<std::size_t>(1, event.notes.size());
            for (std::size_t n = 0; n < count; ++n) {
                note.hertz = event.notes.empty() ? 0 : NoteFrequency(event.notes[n]);
                note.seed = NoteSeed(recipe.seed, t, e, n);
                try {
                    PlayNote(instrument, note, rate, recipe.highest, recipe.loop, played);
                } catch (const DataError& error) {
                    throw DataError(fmt::format("tracks[{}], step {}: {}", t, e + 1, error.what()));
                }
            }
        }
        AddScaled(mix, played, 1);
        if (track.reverb > 0) {
            AddScaled(toRoom, played, track.reverb);
            anyRoom = true;
        }
        if (track.echo > 0) {
            AddScaled(toEcho, played, track.echo);
            anyEcho = true;
        }
    }
    // The room, the echo and the filters carry on from one round of a loop into the next.
    const int rounds = recipe.loop ? kLoopRounds : 1;
    StereoBuffer sound = Repeated(mix, rounds);
    if (anyRoom) AddReverb(recipe.reverb, Repeated(toRoom, rounds), rate, sound);
    if (anyEcho) {
        AddEcho(recipe.echo, recipe.echo.beats * secondsPerBeat, Repeated(toEcho, rounds), rate,
                sound);
    }
    CutHighsAndLows(sound.left, recipe.highest, rate);
    CutHighsAndLows(sound.right, recipe.highest, rate);
    return LastFrames(sound, frames);
}

}  // namespace

StereoBuffer Synthesise(const Recipe& recipe, const SoundCommons& commons) {
    const double rate = commons.rate;
    const auto roundFrames = static_cast<std::size_t>(std::llround(recipe.Length() * rate));
    try {
        StereoBuffer sound = Play(recipe, rate, roundFrames);
        if (recipe.loop) {
            Master(sound, rate, commons.musicLoudness, commons.ceiling, Ends::Looped);
        } else {
            // Faded first, so that the fades take nothing from the loudness.
            FadeEnds(sound, rate, commons.fadeIn, commons.fadeOut);
            Master(sound, rate, commons.effectLoudness, commons.ceiling, Ends::Silent);
        }
        return sound;
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", recipe.file, error.what()));
    }
}

}  // namespace plume::bake::sounds
