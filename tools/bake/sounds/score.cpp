/*
 * Turns written keys, notes and scores into numbers, and refuses bad text with a `DataError`. Key
 * names and notes share one reader for the letter and accidental, which reports how many
 * characters it took so that its callers can judge the rest. A score is read in one pass: its
 * running length in beats is both the place of the next event and the measure for checking bars.
 * The first fault ends the reading.
 */
#include "bake/sounds/score.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace plume::bake::sounds {

namespace {

constexpr int kSemitonesInOctave = 12;
constexpr int kA4 = 69;
constexpr double kA4Hertz = 440;
/// Semitones above the tonic of the notes of a major pentatonic key.
constexpr std::array<int, 5> kPentatonicSteps{0, 2, 4, 7, 9};
/// A bar's length may be off by this much, in beats, from sums of written fractions.
constexpr double kBeatSlack = 1e-6;

/// The semitones of a letter and its accidental above the C of its octave (-1 for Cb, 12 for
/// B#), or none.
std::optional<int> PitchClass(std::string_view name, std::size_t& used) {
    // Values count from C while the index counts from A, so the table starts at 9.
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A to G
    if (name.empty()) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetters[static_cast<std::size_t>(letter - 'A')];
    used = 1;
    // Only a small "b" in second place is a flat, though the letter may be of either case: "bb" is
    // B flat. `used` stays untouched when no letter is found.
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        semitone += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitone;
}

// The number must fill the whole text: "1.5x", "1/2" and an empty text give none, as does a
// leading space or plus sign.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Text left over after the accidental is refused, so "C5" is no key. The tonic is wrapped into 0
// to 11: Cb goes from -1 to 11 and B# from 12 to 0.
PentatonicKey PentatonicKey::Named(std::string_view tonic) {
    std::size_t used = 0;
    const std::optional<int> pitch = PitchClass(tonic, used);
    if (!pitch || used != tonic.size()) {
        throw DataError(fmt::format("\"{}\" is no key: name its tonic, as \"C\" or \"F#\"", tonic));
    }
    return PentatonicKey((*pitch + kSemitonesInOctave) % kSemitonesInOctave,
                         fmt::format("{} major pentatonic", tonic));
}

bool PentatonicKey::Contains(int note) const {
    // `%` keeps the sign of its left side, so a note below the tonic needs the second wrap: note 3
    // with tonic 7 gives -4, then 8, which is not in the key.
    const int step =
        ((note - m_tonic) % kSemitonesInOctave + kSemitonesInOctave) % kSemitonesInOctave;
    for (const int inKey : kPentatonicSteps) {
        if (step == inKey) return true;
    }
    return false;
}

// "F#3" uses two characters for pitch 6, which leaves "3": (3 + 1) * 12 + 6 = 54. Octaves run from
// 0 to 9, so "C-1" and "C10" are refused. When no letter is found `used` is still 0, and the
// missing pitch causes the throw.
int ParseNote(std::string_view name) {
    std::size_t used = 0;
    const std::optional<int> pitch = PitchClass(name, used);
    const std::string_view octave = name.substr(std::min(used, name.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(octave.data(), octave.data() + octave.size(), number);
    if (!pitch || octave.empty() || error != std::errc() || end != octave.data() + octave.size() ||
        number < 0 || number > 9) {
        throw DataError(
            fmt::format("\"{}\" is no note: write a letter and an octave, as \"C5\"", name));
    }
    // The octave number changes at C: B#4 is C5 and Cb5 is B4.
    return (number + 1) * kSemitonesInOctave + *pitch;
}

// Each octave doubles the frequency: note 60 is 9 semitones below A4, so 440 * 2^(-9/12), about
// 261.6. The cast keeps the division from dropping its fraction.
double NoteFrequency(int note) {
    return kA4Hertz * std::pow(2.0, static_cast<double>(note - kA4) / kSemitonesInOctave);
}

Score ParseScore(std::string_view text, const PentatonicKey& key, double beatsPerBar) {
    Score score;
    double barStart = 0;
    int bar = 1;
    int step = 0;
    // Each bar is measured from where the last one really ended, so small errors do not add up
    // over a score. Three steps of 1.3333333 pass as 4 beats; three of 1.333 do not. Bars are
    // counted for messages even when their length is not checked.
    const auto closeBar = [&] {
        const double length = score.beats - barStart;
        if (beatsPerBar > 0 && std::abs(length - beatsPerBar) > kBeatSlack) {
            throw DataError(fmt::format("bar {} lasts {} beats, not {}", bar, length, beatsPerBar));
        }
        barStart = score.beats;
        ++bar;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        // A bar line must stand apart: in "C5:1|" it would be read as part of the length and
        // refused.
        if (word == "|") {
            closeBar();
            continue;
        }
        // Rests count as steps too, and the count runs on through the whole score instead of
        // restarting at each bar.
        ++step;
        const auto fail = [&](std::string_view problem) -> DataError {
            return DataError(fmt::format("step {} \"{}\" of bar {}: {}", step, word, bar, problem));
        };
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) throw fail("give its length, as \"C5:1\"");
        const std::string_view pitch = word.substr(0, colon);
        std::string_view rest = word.substr(colon + 1);
        ScoreEvent event;
        event.beat = score.beats;
        if (const std::size_t atSign = rest.find('@'); atSign != std::string_view::npos) {
            const std::optional<double> velocity = ParseNumber(rest.substr(atSign + 1));
            if (!velocity || *velocity <= 0 || *velocity > 1) {
                throw fail("the velocity is from above 0 to 1");
            }
            event.velocity = static_cast<float>(*velocity);
            rest = rest.substr(0, atSign);
        }
        const std::optional<double> beats = ParseNumber(rest);
        if (!beats || *beats <= 0) throw fail("the length is a number of beats above 0");
        event.beats = *beats;
        // Moves on only after `event.beat` was taken. A rest does so as well, and then leaves
        // without adding an event.
        score.beats += *beats;
        if (pitch == "r") continue;
        if (pitch != "x") {
            std::size_t start = 0;
            // `<=` allows one more turn after a trailing "+", so "C5+" ends in an empty name that
            // `ParseNote` refuses. An empty pitch, as in ":1", fails the same way.
            while (start <= pitch.size()) {
                std::size_t plus = pitch.find('+', start);
                if (plus == std::string_view::npos) plus = pitch.size();
                int note = 0;
                // Caught and thrown again so that the message also names the step and the bar.
                try {
                    note = ParseNote(pitch.substr(start, plus - start));
                } catch (const DataError& error) {
                    throw fail(error.what());
                }
                if (!key.Contains(note)) {
                    throw fail(fmt::format("{} is not in {}", pitch.substr(start, plus - start),
                                           key.Name()));
                }
                event.notes.push_back(note);
                start = plus + 1;
            }
        }
        score.events.push_back(std::move(event));
    }
    // The last bar needs no "|" but must still have the full length. When the text ends in "|",
    // nothing is left to close.
    if (score.beats > barStart) closeBar();
    return score;
}

}  // namespace plume::bake::sounds
