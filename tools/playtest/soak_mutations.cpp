/*
 * Plays the game on input damaged as a seed chooses, and checks that one seed played twice gives
 * the same result. SoakMutation turns the seed into command-line arguments, records the damage in
 * `what`, then has a Playtest win a level and let the monkey loose; ranking replies and stored
 * tables go to functions of their own. The draws come from one generator in a fixed order, so
 * adding or moving a draw gives the known seeds other damage. RepeatableRun and CompareRepeats
 * work as a pair: run the first with one seed into two folders, then hand both folders to the
 * second.
 */
#include "playtest/soak_mutations.h"

#include <climits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "playtest/playtest.h"
#include "playtest/soak.h"
#include "playtest/soak_ranking_replies.h"
#include "playtest/soak_stored_tables.h"

namespace plume {

namespace {

using Reply = nlohmann::json;

/// A sound table from the host: the defaults and one record, which the mutations damage.
constexpr std::string_view kHostLevels =
    R"({"defaultMinProps":6,"defaultMaxProps":6,"defaultMinTime":300,"defaultMaxTime":300,)"
    R"("Items":[{"level":2,"minProps":12,"maxProds":12,"minTime":300,"maxTime":300,)"
    R"("model":"eggs"},{"level":3,"minProps":8,"maxProds":10,"minTime":200,"maxTime":240,)"
    R"("model":"christmas"}]})";

/// Stored entries that the game reads, numbers and texts alike.
constexpr std::string_view kStoredKeys[] = {"gameLevel",
                                            "GoldNumber",
                                            "StarNumber",
                                            "TipsBtnLock",
                                            "RetractBtnLock",
                                            "FreezeBtnLock",
                                            "OutOfOrderBtnLock",
                                            "SoundOnOff",
                                            "MusicOnOff",
                                            "DongOnOff",
                                            "TipsNumber",
                                            "RevokeNumber",
                                            "FreezeNumber",
                                            "OutOfOrderNumber",
                                            "TaskStarNum",
                                            "StarTarg",
                                            "starLevelConfig",
                                            "StrengthFirstCheck",
                                            "StrengthType",
                                            "Strength",
                                            "illimited_All_Time",
                                            "DefuatNickName",
                                            "NickName",
                                            "OnGameQuit",
                                            "level_playtime",
                                            "Add_Countdown_startTime",
                                            "Illimited_startTime",
                                            "Add_Countdown_Buy_Strength",
                                            "More_Live_ADS_Day_Number",
                                            "continue_daily_free_num",
                                            "Shop_Watch_All_Number",
                                            "Catch_Out_Watch_All_Number",
                                            "hadGuide"};

/// Settings that a player or the host may set wrongly.
constexpr std::string_view kSettingKeys[] = {"host.lang",
                                             "host.country",
                                             "host.debug",
                                             "host.appVersion",
                                             "host.appVersionName",
                                             "host.removeAdsSku",
                                             "ranking.url",
                                             "ranking.key",
                                             "ranking.caFile",
                                             "tables.key",
                                             "entries.key",
                                             "entries.vector",
                                             "screen.safe_inset_top",
                                             "screen.safe_inset_bottom"};

// Each text strains a different reader: twenty nines overflow 64 bits, 1e309 exceeds a double, the
// three high bytes are not valid UTF-8, and others are JSON of the wrong shape. They serve stored
// entries and settings alike, so a text that suits one key is still odd for another.
constexpr std::string_view kOddTexts[] = {
    "",
    "-1",
    "0",
    "2147483647",
    "-2147483648",
    "99999999999999999999",
    "1e309",
    "nan",
    "null",
    "[]",
    "{}",
    "\xff\xfe\x80",
    "x",
    "ko-KR",
    "ar",
    "http://127.0.0.1:1/",
    "true",
    "{\"code\":20000}",
};

// The draws hit both ends of int, where adding or subtracting one would overflow, as well as small
// values that may well be in range.
constexpr int kOddNumbers[] = {-1, 0, 1, 3, 7, 200, 100'000, INT_MAX, INT_MIN, -100'000};

template <class Table>
auto Any(RandomGenerator& chance, const Table& table) {
    // The upper bound of Range is exclusive, which is why the table's size can be passed as it is.
    // An empty table has no valid index, so the table must hold at least one element.
    return table[static_cast<std::size_t>(chance.Range(0, static_cast<int>(std::size(table))))];
}

// Gives a JSON value of a random type, so a field that should be a small number may become a text,
// null, an array or a number too large for any integer type. A draw of 8 reaches the default,
// which keeps the type right and varies only the size, from -500 to 499.
Reply OddValue(RandomGenerator& chance) {
    switch (chance.Range(0, 9)) {
        case 0:
            return -1;
        case 1:
            return 0;
        case 2:
            return INT_MAX;
        case 3:
            return INT_MIN;
        case 4:
            return "seven";
        case 5:
            return nullptr;
        case 6:
            return Reply::array();
        case 7:
            return 1e30;
        default:
            return chance.Range(-500, 500);
    }
}

/// Damages the table: a value changed, a key dropped, or its text cut or spoiled.
std::string DamagedLevels(RandomGenerator& chance, std::string& what) {
    Reply table = Reply::parse(kHostLevels);
    // Draws 0 and 1 change a value, 2 drops a key, 3 cuts the text and 4 spoils one byte. The
    // first three leave valid JSON with wrong content; the last two work on the text, so the
    // parser itself may be what fails.
    const int damage = chance.Range(0, 5);
    if (damage < 3) {
        // One time in three the top level is damaged, else one of the two records. It must stay a
        // reference, as the edits below have to land in `table`, which is dumped at the end. At
        // the top level the key drawn may be "Items", and then the whole list goes or becomes an
        // odd value.
        Reply& record = chance.Range(0, 3) == 0
                            ? table
                            : table["Items"][static_cast<std::size_t>(chance.Range(0, 2))];
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.items()) keys.push_back(key);
        const std::string key =
            keys[static_cast<std::size_t>(chance.Range(0, static_cast<int>(keys.size())))];
        if (damage == 2) {
            record.erase(key);
            what = fmt::format("a level table without {}", key);
        } else {
            // The model is a text, so half the time it gets a well-formed name in place of an odd
            // value; that tests the lookup of a theme and not the reading of its type.
            record[key] =
                key == "model" && chance.Range(0, 2) == 0 ? Reply("nosuchtheme") : OddValue(chance);
            what = fmt::format("a level table with {} = {}", key, record[key].dump());
        }
        return table.dump();
    }
    std::string text = table.dump();
    if (damage == 3) {
        // Keeps from 0 to size - 1 bytes, so the closing brace at least is lost. The dump sorts
        // its keys, so a draw of 20 leaves {"Items":[{"level":2 and nothing after it.
        text.resize(static_cast<std::size_t>(chance.Range(0, static_cast<int>(text.size()))));
        what = fmt::format("a level table cut after {} bytes", text.size());
    } else {
        const auto at = static_cast<std::size_t>(chance.Range(0, static_cast<int>(text.size())));
        // 32 to 126 is printable ASCII, so the byte can become a quote, a brace or a digit but
        // never a control character or a broken UTF-8 sequence.
        text[at] = static_cast<char>(chance.Range(32, 127));
        what = fmt::format("a level table with byte {} made {}", at, text[at]);
    }
    return text;
}

}  // namespace

std::string_view MutationKindName(MutationKind kind) {
    switch (kind) {
        case MutationKind::HostLevels:
            return "hostlevels";
        case MutationKind::StoredEntries:
            return "entries";
        case MutationKind::Settings:
            return "settings";
        case MutationKind::RankingReply:
            return "ranking";
        case MutationKind::StoredTable:
            return "tables";
    }
    // Reached only by a value outside the enumeration. A new kind needs a case of its own above,
    // or it would share the name of Settings.
    return "settings";
}

// Inverts MutationKindName by trying each entry of kMutationKinds, so the two cannot drift apart.
// The match is exact and case-sensitive, the first one wins, and a kind missing from that array
// cannot be found by its name.
std::optional<MutationKind> MutationKindNamed(std::string_view name) {
    for (const MutationKind kind : kMutationKinds) {
        if (MutationKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// The alarm is set before the kinds part ways, so it covers the two that return early as well. An
// empty `fault` in the answer means that nothing went wrong, and a refusal by DataError counts as
// that; any other exception passes on to the caller.
MutationRun SoakMutation(MutationKind kind, std::uint64_t seed) {
    // A hung game ends as a death by the alarm's signal, which the parent reports.
    ::alarm(kMutationLimitS);
    if (kind == MutationKind::RankingReply) return SoakRankingReply(seed);
    if (kind == MutationKind::StoredTable) return SoakStoredTable(seed);
    RandomGenerator chance(seed);
    MutationRun run;
    std::vector<std::string> arguments = SoakArguments(SoakStart::LevelThirty, seed);
    arguments.emplace_back("--pref");
    arguments.emplace_back("gameLevel=2");
    switch (kind) {
        case MutationKind::HostLevels: {
            arguments.emplace_back("--set");
            arguments.push_back("host.levelConfig=" + DamagedLevels(chance, run.what));
            break;
        }
        case MutationKind::StoredEntries: {
            // Makes 1 to 4 entries. A key may be drawn more than once, and then each of its values
            // is passed on in the order drawn.
            for (int entry = chance.Range(1, 5); entry > 0; --entry) {
                const std::string_view key = Any(chance, kStoredKeys);
                const bool number = chance.Range(0, 2) == 0;
                const std::string value = number ? fmt::format("{}", Any(chance, kOddNumbers))
                                                 : std::string(Any(chance, kOddTexts));
                // The option has to match the value's kind, since the choice decides whether the
                // entry is stored as a number or as a text.
                arguments.emplace_back(number ? "--pref" : "--text-pref");
                arguments.push_back(fmt::format("{}={}", key, value));
                // Builds one line from all the entries, such as: gameLevel = "-1", NickName =
                // "null". The comma is left out while the line is still empty.
                run.what += fmt::format("{}{} = \"{}\"", run.what.empty() ? "" : ", ", key, value);
            }
            break;
        }
        // Settings alone gets here, as the other two kinds returned before the switch. It passes 1
        // to 3 settings, always as texts.
        default: {
            for (int setting = chance.Range(1, 4); setting > 0; --setting) {
                const std::string_view key = Any(chance, kSettingKeys);
                const std::string_view value = Any(chance, kOddTexts);
                arguments.emplace_back("--set");
                arguments.push_back(fmt::format("{}={}", key, value));
                run.what += fmt::format("{}{} = \"{}\"", run.what.empty() ? "" : ", ", key, value);
            }
            break;
        }
    }
    // Declared outside the try so that parsing and playing have handlers of their own: a refused
    // argument ends the run before a Playtest exists.
    PlaytestOptions options;
    try {
        options = ParsePlaytestOptions(arguments);
    } catch (const DataError&) {
        return run;  // refused on the command line: a plain error
    }
    try {
        Playtest playtest(std::move(options));
        WinALevel(playtest);
        playtest.Run("monkey 60");
        if (std::string fault = GameFault(); !fault.empty()) run.fault = fault;
        // Finish runs whether or not a fault was found, and its fault replaces the one from
        // GameFault.
        if (playtest.Finish() != 0) run.fault = "an exception left a hook or a timer";
    } catch (const DataError&) {
        // The game refused to start, and said why.
    }
    return run;
}

// Reads everything while the Playtest is alive and writes the state before Finish ends the
// session. The answer holds just `fault`, empty when Finish returns 0; the results themselves are
// in state.json and screen.png, which a second run into the same folder would replace.
Reply RepeatableRun(std::uint64_t seed, int actions, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Playtest playtest(ParsePlaytestOptions(SoakArguments(SoakStart::Rich, seed)));
    WinALevel(playtest);
    playtest.Run(fmt::format("monkey {}", actions));
    Reply state;
    state["worth"] = Describe(ReadWorth());
    state["forms"] = Reply::parse(playtest.Run("forms"))["forms"];
    state["board"] = Reply::parse(playtest.Run("board"));
    state["shot"] =
        Reply::parse(playtest.Run(fmt::format("shot {}", (folder / "screen.png").string())));
    // The JSON library keeps object keys sorted, so equal states give equal bytes, and
    // CompareRepeats can compare the files without parsing them.
    WriteWholeFile(folder / "state.json", state.dump(2));
    Reply answer{{"fault", playtest.Finish() == 0 ? "" : "an exception left the game"}};
    return answer;
}

std::string CompareRepeats(const std::filesystem::path& first,
                           const std::filesystem::path& second) {
    // The state comes first, so when both files differ the answer names the one that can be read
    // and compared as text.
    for (const char* file : {"state.json", "screen.png"}) {
        const std::optional<std::string> one = ReadWholeFile(first / file);
        const std::optional<std::string> other = ReadWholeFile(second / file);
        // A file absent from either folder counts as a difference, so two runs that wrote nothing
        // do not pass as equal.
        if (!one || !other) return fmt::format("no {}", file);
        if (*one != *other) return fmt::format("the two runs' {} differ", file);
    }
    return {};
}

}  // namespace plume
