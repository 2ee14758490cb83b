/*
 * Turns the JSON text of the shared sound settings, and of one sound's recipe, into checked
 * structs, or throws a `DataError` that names the file, the place and the problem. Both readers
 * wrap a JSON object in a `Fields`, which notes the names that were found so that `Finish` can
 * refuse the rest; `Finish` must therefore follow the last read. The settings are read first,
 * because a recipe needs their key and rate. Within a recipe, timing and instruments come before
 * the tracks, whose checks rely on them.
 */
#include "bake/sounds/recipe.h"

#include <cmath>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/json.h"

namespace plume::bake::sounds {

namespace {

/// The folder of the data that holds every sound.
constexpr std::string_view kSoundFolder = "music/";
/// A loop is held whole in memory, a few times over, while it is made.
constexpr double kLongestLoopSeconds = 180;
/// Below this the ear hears a start as a click.
constexpr double kShortestAttack = 0.0005;

/// The fields of one JSON object, each read at most once; what is left over is a mistake.
class Fields {
public:
    // Keeps a reference to `json`, not a copy, so the JSON must outlive this object. `place` is
    // the path put before messages, empty for the top level of a file.
    Fields(const Json& json, std::string place) : m_json(json), m_place(std::move(place)) {
        // Refused up front: in an array `find` would report each field as absent, and `key()` in
        // `Finish` would throw the JSON library's own error, which the `DataError` handlers here
        // do not catch.
        if (!json.is_object()) Fail("is not an object");
    }

    // Null if the field is absent. Finding a field marks it as read, whatever its value, so a
    // caller that takes the pointer must check the content itself. The pointer leads into the JSON
    // given to the constructor.
    const Json* Find(std::string_view name) {
        const auto found = m_json.find(name);
        if (found == m_json.end()) return nullptr;
        m_read.insert(std::string(name));
        return &*found;
    }

    // An absent field leaves `value` as it was, which is how the defaults of the structs survive.
    template <class T>
    void Read(std::string_view name, T& value) {
        if (const Json* json = Find(name)) Convert(*json, name, value);
    }

    // Preferred over the template above for an optional, being the more specialised. The optional
    // stays as it was if the field is absent, so a caller can tell "not given" from any number.
    template <class T>
    void Read(std::string_view name, std::optional<T>& value) {
        if (const Json* json = Find(name)) {
            T read{};
            Convert(*json, name, read);
            value = read;
        }
    }

    /// A number that must lie in [min, max].
    void Read(std::string_view name, double& value, double min, double max) {
        Read(name, value);
        // Runs for an absent field too, so the default that the caller passes in must itself lie
        // within the range.
        if (value < min || value > max) {
            Fail(fmt::format("\"{}\" is {}, outside {} to {}", name, value, min, max));
        }
    }

    // For fields without a default: absence is an error here, where `Read` would pass over it.
    template <class T>
    T Require(std::string_view name) {
        const Json* json = Find(name);
        if (!json) Fail(fmt::format("has no \"{}\"", name));
        T value{};
        Convert(*json, name, value);
        return value;
    }

    // The path of a field for messages and for nested objects: "envelope" within
    // "instruments.bell[0]" gives "instruments.bell[0].envelope", and at the top level the name
    // stands alone.
    std::string Place(std::string_view name) const {
        return m_place.empty() ? std::string(name) : fmt::format("{}.{}", m_place, name);
    }

    /// Refuses fields that nothing read, which are most likely misspelt.
    void Finish() const {
        for (auto it = m_json.begin(); it != m_json.end(); ++it) {
            if (!m_read.contains(it.key()))
                Fail(fmt::format("has an unknown field \"{}\"", it.key()));
        }
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(m_place.empty() ? std::string(problem)
                                        : fmt::format("{} {}", m_place, problem));
    }

private:
    // Reads one value and puts the field's path before any `DataError`, so the thrower need not
    // know where it is. Doubles are read here, whole numbers such as 3 included; other types go to
    // `ReadJson`.
    template <class T>
    void Convert(const Json& json, std::string_view name, T& value) const {
        try {
            if constexpr (std::is_same_v<T, double>) {
                if (!json.is_number()) {
                    throw DataError(fmt::format("expected a number, found {}", json.dump()));
                }
                value = json.get<double>();
            } else {
                ReadJson(json, value);
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", Place(name), error.what()));
        }
    }

    const Json& m_json;
    std::string m_place;
    std::set<std::string, std::less<>> m_read;
};

// Gives `fallback` if the field is absent, else the value of the word that matches exactly, case
// included. `known` grows as the search goes on, so by the time nothing has matched it lists all
// the choices. `Fail` does not return, so no value is needed after it.
template <class Enum, std::size_t Count>
Enum ReadChoice(Fields& fields, std::string_view name, Enum fallback,
                const std::pair<std::string_view, Enum> (&choices)[Count]) {
    std::optional<std::string> text;
    fields.Read(name, text);
    if (!text) return fallback;
    std::string known;
    for (const auto& [word, value] : choices) {
        if (*text == word) return value;
        known += fmt::format(" \"{}\"", word);
    }
    fields.Fail(fmt::format("\"{}\" is \"{}\"; it is one of{}", name, *text, known));
}

Envelope ReadEnvelope(const Json& json, const std::string& place) {
    Fields fields(json, place);
    Envelope envelope;
    fields.Read("attack", envelope.attack, kShortestAttack, 10);
    fields.Read("hold", envelope.hold, 0, 10);
    fields.Read("decay", envelope.decay);
    // Checked by hand, as the `Read` with a range takes a plain double; an envelope without a
    // decay leaves the optional empty.
    if (envelope.decay && *envelope.decay <= 0) fields.Fail("\"decay\" must be above 0");
    fields.Read("sustain", envelope.sustain, 0, 1);
    fields.Read("release", envelope.release, 0.005, 10);
    fields.Finish();
    return envelope;
}

// Reads a filter whose corner is given in hertz or as a ratio of the note. The presence of "ratio"
// decides how "to" is judged, so it must be read first.
Filter ReadFilter(const Json& json, const std::string& place) {
    Fields fields(json, place);
    Filter filter;
    filter.type = ReadChoice(fields, "type", FilterType::Lowpass,
                             {{"lowpass", FilterType::Lowpass},
                              {"highpass", FilterType::Highpass},
                              {"bandpass", FilterType::Bandpass}});
    fields.Read("hertz", filter.hertz, 10, 20000);
    fields.Read("ratio", filter.ratio);
    if (filter.ratio && (*filter.ratio < 0.1 || *filter.ratio > 64)) {
        fields.Fail("\"ratio\" is 0.1 to 64 times the note");
    }
    fields.Read("q", filter.q, 0.1, 30);
    fields.Read("to", filter.to);
    // Given as the start is: in hertz, or as a ratio of the note.
    const auto [least, most] = filter.ratio ? std::pair{0.1, 64.0} : std::pair{10.0, 20000.0};
    // With a "ratio" of 2, a "to" of 8 is accepted; without one the same 8 counts as hertz and is
    // refused, being below 10.
    if (filter.to && (*filter.to < least || *filter.to > most)) {
        fields.Fail(fmt::format("\"to\" is {} to {}", least, most));
    }
    fields.Read("seconds", filter.seconds, 0, 30);
    fields.Finish();
    return filter;
}

// Reads one layer of an instrument. Fields that are left out keep the defaults of `Layer`, and so
// do a whole missing envelope or filter.
Layer ReadLayer(const Json& json, const std::string& place) {
    Fields fields(json, place);
    Layer layer;
    layer.wave = ReadChoice(fields, "wave", Wave::Sine,
                            {{"sine", Wave::Sine},
                             {"triangle", Wave::Triangle},
                             {"soft square", Wave::SoftSquare},
                             {"noise", Wave::Noise}});
    fields.Read("ratio", layer.ratio, 0.01, 32);
    fields.Read("hertz", layer.hertz);
    if (layer.hertz && (*layer.hertz < 10 || *layer.hertz > 20000)) {
        fields.Fail("\"hertz\" is 10 to 20000");
    }
    fields.Read("cents", layer.cents, -1200, 1200);
    fields.Read("harmonics", layer.harmonics);
    if (layer.harmonics < 1 || layer.harmonics > 64) fields.Fail("\"harmonics\" is 1 to 64");
    fields.Read("fmRatio", layer.fmRatio, 0.01, 32);
    fields.Read("fmIndex", layer.fmIndex, 0, 20);
    fields.Read("fmDecay", layer.fmDecay);
    if (layer.fmDecay && *layer.fmDecay <= 0) fields.Fail("\"fmDecay\" must be above 0");
    fields.Read("glide", layer.glide, -48, 48);
    fields.Read("glideSeconds", layer.glideSeconds, 0.001, 10);
    fields.Read("vibratoHertz", layer.vibratoHertz, 0, 20);
    fields.Read("vibratoCents", layer.vibratoCents, 0, 100);
    fields.Read("vibratoDelay", layer.vibratoDelay, 0, 10);
    if (const Json* envelope = fields.Find("envelope")) {
        // The nested reader gets its full path and does its own `Finish`, so a misspelt field
        // inside the envelope is reported there.
        layer.envelope = ReadEnvelope(*envelope, fields.Place("envelope"));
    }
    if (const Json* filter = fields.Find("filter")) {
        layer.filter = ReadFilter(*filter, fields.Place("filter"));
    }
    fields.Read("gain", layer.gain, -96, 24);
    fields.Read("pan", layer.pan, -1, 1);
    fields.Finish();
    return layer;
}

std::string ReadScoreText(const Json& json, const std::string& place) {
    // A long score may be a list of lines.
    if (json.is_string()) return json.get<std::string>();
    std::string text;
    for (const Json* line : JsonElements(json)) {
        if (!line->is_string())
            throw DataError(fmt::format("{} holds a line that is no text", place));
        text += line->get<std::string>();
        // Keeps the last word of one line from running into the first of the next: "a b" and "c d"
        // become "a b c d ".
        text += ' ';
    }
    return text;
}

// Needs `recipe` to hold its instruments and its timing already, since the track is checked
// against both.
Track ReadTrack(const Json& json, const std::string& place, const Recipe& recipe,
                const PentatonicKey& key) {
    Fields fields(json, place);
    Track track;
    track.instrument = fields.Require<std::string>("instrument");
    if (!recipe.instruments.contains(track.instrument)) {
        fields.Fail(fmt::format("plays \"{}\", which no instrument is called", track.instrument));
    }
    const Json* notes = fields.Find("notes");
    if (!notes) fields.Fail("has no \"notes\"");
    try {
        track.score = ParseScore(ReadScoreText(*notes, fields.Place("notes")), key,
                                 recipe.loop ? recipe.beatsPerBar : 0);
    } catch (const DataError& error) {
        // An error from the score is given the path of the notes, such as "tracks[0].notes",
        // before it goes on.
        throw DataError(fmt::format("{}: {}", fields.Place("notes"), error.what()));
    }
    fields.Read("startBeat", track.startBeat, 0, 1000);
    fields.Read("gain", track.gain, -96, 24);
    fields.Read("pan", track.pan, -1, 1);
    fields.Read("reverb", track.reverb, 0, 1);
    fields.Read("echo", track.echo, 0, 1);
    fields.Finish();
    if (!recipe.loop) {
        for (const ScoreEvent& event : track.score.events) {
            const double beat = track.startBeat + event.beat;
            // Only the start of an event is checked, not how long it rings. At half a second a
            // beat in a sound of 2 seconds, beat 3.5 starts at 1.75 and passes, while beat 4
            // starts at 2 and is refused.
            if (beat * recipe.SecondsPerBeat() >= recipe.seconds) {
                fields.Fail(fmt::format("strikes at beat {}, after the sound's {} seconds", beat,
                                        recipe.seconds));
            }
        }
    } else {
        // A loop's track must fill it exactly: 4 bars of 4 beats need a score of 16 beats from
        // beat 0. The small tolerance allows for the rounding of summed note lengths.
        const double loopBeats = static_cast<double>(recipe.bars) * recipe.beatsPerBar;
        if (track.startBeat != 0 || std::abs(track.score.beats - loopBeats) > 1e-6) {
            fields.Fail(fmt::format("lasts {} beats from beat {}, and the loop {} from 0",
                                    track.score.beats, track.startBeat, loopBeats));
        }
    }
    return track;
}

/// A resource is a plain path under the sounds' folder, so that no recipe writes elsewhere.
bool IsSoundResource(std::string_view resource) {
    // The folder's name alone is refused, as it names no sound.
    if (!resource.starts_with(kSoundFolder) || resource.size() == kSoundFolder.size()) return false;
    // A slash is not among the plain characters, so the name cannot lead into a further folder:
    // "music/a_1.x" passes, "music/a/b" does not.
    for (const char c : resource.substr(kSoundFolder.size())) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!plain) return false;
    }
    // A leading dot is refused, which also rules out "." and "..".
    return !resource.substr(kSoundFolder.size()).starts_with('.');
}

std::uint64_t HashOf(std::string_view text) {
    // FNV-1a: the noise of a sound depends on its name only.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast keeps the hash the same whether `char` is signed or not; a negative value would
        // otherwise set the upper bits as well.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned overflow wraps round modulo 2^64, as the hash intends.
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

double Recipe::Length() const {
    // Widened to double before multiplying, so that huge bar counts cannot overflow an int before
    // the length is checked. At half a second a beat, 3 bars of 4 beats last 6 seconds.
    if (loop) return static_cast<double>(bars) * beatsPerBar * SecondsPerBeat();
    return seconds;
}

// Reads the settings that all recipes share. The result has its key set, which `ReadRecipe`
// requires.
SoundCommons ReadSoundCommons(std::string_view text, std::string_view file) {
    const Json json = ParseJsonFile(text, file);
    try {
        Fields fields(json, "");
        SoundCommons commons;
        commons.key = PentatonicKey::Named(fields.Require<std::string>("key"));
        fields.Read("rate", commons.rate);
        if (commons.rate < 8000 || commons.rate > 192000) fields.Fail("\"rate\" is 8000 to 192000");
        fields.Read("effectLoudness", commons.effectLoudness, -40, -6);
        fields.Read("musicLoudness", commons.musicLoudness, -40, -6);
        fields.Read("ceiling", commons.ceiling, -12, -0.1);
        fields.Read("fadeIn", commons.fadeIn, 0.0005, 1);
        fields.Read("fadeOut", commons.fadeOut, 0.0005, 1);
        fields.Finish();
        return commons;
    } catch (const DataError& error) {
        // Adds the file's name to problems found in the fields. Parsing happens before the `try`,
        // and is handed the name itself.
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

Recipe ReadRecipe(std::string_view text, std::string_view file, const SoundCommons& commons) {
    // The key is dereferenced for each track below, so it must be there before anything is read.
    Expect(commons.key.has_value(), "the shared settings name a key");
    const Json json = ParseJsonFile(text, file);
    try {
        Fields fields(json, "");
        Recipe recipe;
        recipe.file = std::string(file);
        recipe.resource = fields.Require<std::string>("resource");
        if (!IsSoundResource(recipe.resource)) {
            fields.Fail(
                fmt::format("\"resource\" \"{}\" is not a plain lower-case name under \"{}\"",
                            recipe.resource, kSoundFolder));
        }
        // Comes from the resource and not from the recipe's file, so renaming the file leaves the
        // noise unchanged, while renaming the resource alters it.
        recipe.seed = HashOf(recipe.resource);
        fields.Read("tempo", recipe.tempo, 20, 1200);
        fields.Read("loop", recipe.loop);
        // Only the fields of the chosen kind are read. "seconds" in a loop, or "bars" in an
        // effect, is thus left for `Finish` to refuse as unknown.
        if (recipe.loop) {
            recipe.bars = fields.Require<int>("bars");
            fields.Read("beatsPerBar", recipe.beatsPerBar);
            // Must precede the check of the length: with no bars or a negative count, the length
            // would be 0 or less and pass as short enough.
            if (recipe.bars < 1 || recipe.beatsPerBar < 1) fields.Fail("has no whole bars");
            if (recipe.Length() > kLongestLoopSeconds) {
                fields.Fail(fmt::format("lasts {} seconds, more than {}", recipe.Length(),
                                        kLongestLoopSeconds));
            }
        } else {
            recipe.seconds = fields.Require<double>("seconds");
            if (recipe.seconds < 0.05 || recipe.seconds > 30)
                fields.Fail("lasts 0.05 to 30 seconds");
        }
        // The upper bound stays below half the sample rate: 3600 hertz at a rate of 8000. As the
        // rate is at least 8000, the range is never empty.
        fields.Read("highest", recipe.highest, 1000, 0.45 * commons.rate);
        if (const Json* reverb = fields.Find("reverb")) {
            Fields room(*reverb, "reverb");
            room.Read("seconds", recipe.reverb.seconds, 0.1, 10);
            room.Read("damping", recipe.reverb.damping, 0, 1);
            room.Read("predelay", recipe.reverb.predelay, 0, 0.2);
            room.Finish();
        }
        if (const Json* echo = fields.Find("echo")) {
            Fields bounce(*echo, "echo");
            bounce.Read("beats", recipe.echo.beats, 0.05, 8);
            bounce.Read("feedback", recipe.echo.feedback, 0, 0.9);
            bounce.Finish();
        }
        const Json* instruments = fields.Find("instruments");
        // An empty object is refused along with a missing one, since no track could name its
        // instrument.
        if (!instruments || !instruments->is_object() || instruments->empty()) {
            fields.Fail("has no \"instruments\"");
        }
        for (auto it = instruments->begin(); it != instruments->end(); ++it) {
            const std::string place = fmt::format("instruments.{}", it.key());
            Instrument instrument;
            const std::vector<const Json*> layers = JsonElements(*it);
            for (std::size_t i = 0; i < layers.size(); ++i) {
                // Layers are named by their position from 0, as in "instruments.bell[0]".
                instrument.layers.push_back(ReadLayer(*layers[i], fmt::format("{}[{}]", place, i)));
            }
            if (instrument.layers.empty()) throw DataError(fmt::format("{} has no layers", place));
            recipe.instruments.emplace(it.key(), std::move(instrument));
        }
        // Read after the instruments and the timing, whatever their order in the JSON, because
        // `ReadTrack` looks both up in the recipe so far.
        const Json* tracks = fields.Find("tracks");
        if (!tracks) fields.Fail("has no \"tracks\"");
        const std::vector<const Json*> trackList = JsonElements(*tracks);
        for (std::size_t i = 0; i < trackList.size(); ++i) {
            recipe.tracks.push_back(
                ReadTrack(*trackList[i], fmt::format("tracks[{}]", i), recipe, *commons.key));
        }
        if (recipe.tracks.empty()) fields.Fail("has no tracks");
        // Must stay behind the last `Find`; any earlier, and fields not yet read, such as
        // "tracks", would be refused as unknown.
        fields.Finish();
        return recipe;
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace plume::bake::sounds
