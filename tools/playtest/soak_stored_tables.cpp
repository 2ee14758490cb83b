#include "playtest/soak_stored_tables.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/crypto/base64.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/encrypted_entries.h"
#include "playtest/playtest.h"
#include "playtest/soak.h"
#include "playtest/soak_children.h"
#include "playtest/soak_damage.h"

namespace plume {

namespace {

using Reply = nlohmann::json;

/// The level of the second start: the first level chest is due, and its record is the
/// sixth of the level table.
constexpr int kChestLevel = 6;
constexpr std::string_view kChestLevelRecord = "/Items/5";
/// Stars towards the star chest: more than any first star chest asks.
constexpr int kChestStars = 50;
/// The reward rows that the two due chests draw on: the first level row, the endless one, and
/// the star rows of the first levels.
constexpr std::string_view kChestRows[] = {"/configList/0", "/configList/4", "/configList/5",
                                           "/configList/6", "/configList/7", "/sceneList"};
/// A key and vector of the stored entries other than the game's.
constexpr std::string_view kOtherKey = "Z0123456789abcdefghijklmnopqrstu";
constexpr std::string_view kOtherVector = "AAECAwQFBgcICQoLDA0ODw==";
/// Set once a table from the host is kept, after which the game reads the level copy.
constexpr std::string_view kHostLevelsKept = "save_level_config_json";
/// The bytes of one block of the entries' cipher.
constexpr std::size_t kCipherBlock = 16;

PlaytestOptions Options(const std::vector<std::string>& texts) {
    return ParsePlaytestOptions(texts);
}

std::vector<std::string> Arguments(std::uint64_t seed, const std::filesystem::path& folder,
                                   const std::vector<std::pair<std::string_view, int>>& prefs) {
    std::vector<std::string> arguments = SoakArguments(SoakStart::New, seed);
    arguments.emplace_back("--data-dir");
    arguments.push_back(folder.string());
    for (const auto& [key, value] : prefs) {
        arguments.emplace_back("--pref");
        arguments.push_back(fmt::format("{}={}", key, value));
    }
    return arguments;
}

/// The stored text of a spoiled copy: its table spoiled and encrypted, or its encryption
/// spoiled.
DamagedText Spoiled(RandomGenerator& chance, bool levels, const std::string& table) {
    PlayerPrefsMgr& entries = PlayerPrefsMgr::Instance();
    const Reply document = Reply::parse(table, nullptr, false, true);
    const int kind = chance.Range(0, 6);
    if (kind < 3 && !document.is_discarded()) {
        std::vector<std::string> within;
        if (kind > 0 && levels) within.emplace_back(kChestLevelRecord);
        if (kind > 0 && !levels) within.assign(std::begin(kChestRows), std::end(kChestRows));
        DamagedText damaged = DamageValue(chance, document, within);
        damaged.text = entries.Encrypt(damaged.text);
        return damaged;
    }
    if (kind == 3) {
        DamagedText damaged = DamageBytes(chance, table);
        damaged.what = "the table " + damaged.what;
        damaged.text = entries.Encrypt(damaged.text);
        return damaged;
    }
    const std::string stored = entries.Encrypt(table);
    if (kind == 4) {
        DamagedText damaged = DamageBytes(chance, stored);
        damaged.what = "the stored text " + damaged.what;
        return damaged;
    }
    switch (chance.Range(0, 3)) {
        case 0:
            return {PlayerPrefsMgr(kOtherKey, kOtherVector).Encrypt(table),
                    "encrypted under another key"};
        case 1: {
            Bytes cipher = DecodeBase64(stored).value_or(Bytes{});
            const std::size_t blocks = cipher.size() / kCipherBlock;
            cipher.resize(kCipherBlock *
                          static_cast<std::size_t>(
                              chance.Range(0, static_cast<int>(std::max<std::size_t>(blocks, 1)))));
            return {EncodeBase64(cipher),
                    fmt::format("cut to {} whole blocks", cipher.size() / kCipherBlock)};
        }
        default:
            return {EncodeBase64(AsBytes(table)), "the table in Base64 without encryption"};
    }
}

/// Empty when the stored copy decrypts and reads as a table.
std::string CopyFault(std::string_view key, bool levels) {
    std::string text;
    try {
        text = PlayerPrefsMgr::Instance().GetString(key);
    } catch (const DataError& error) {
        return fmt::format("{} after the run", error.what());
    }
    const bool reads = levels ? LoadConigDataMrg::ReadLevelConfig(text).has_value()
                              : LoadConigDataMrg::ReadRewardConfig(text).has_value();
    return reads ? std::string() : fmt::format("the stored {} does not read after the run", key);
}

}  // namespace

MutationRun SoakStoredTable(std::uint64_t seed) {
    RandomGenerator chance(seed);
    const bool levels = chance.Range(0, 2) == 0;
    const std::string_view copy =
        levels ? LoadConigDataMrg::kLevelCopy : LoadConigDataMrg::kRewardCopy;
    const TemporaryFolder folder;
    MutationRun run;

    // The first start keeps the copies, which are then spoiled where the game left them.
    const Reply first = RunChild([&] {
        Playtest playtest(
            Options(Arguments(seed, folder.Path(), {{KeyName::gameLevel, 2}, {"hadGuide", 1}})));
        playtest.Run(fmt::format("until {}", UIFormName::Canvas_Main));
        const std::string table = PlayerPrefsMgr::Instance().GetString(copy);
        if (table.empty()) return Reply{{"fault", fmt::format("no {} was kept", copy)}};
        const DamagedText damaged = Spoiled(chance, levels, table);
        Prefs::SetString(PlayerPrefsMgr::GetHash(copy), damaged.text);
        playtest.Run("wait 100");
        const int exit = playtest.Finish();
        return Reply{{"what", fmt::format("the stored {}: {}", copy, damaged.what)},
                     {"fault", exit == 0 ? "" : "an exception left the first start"}};
    });
    run.what = first.value("what", fmt::format("the stored {}", copy));
    run.fault = first.value("fault", "");
    if (!run.fault.empty()) return run;

    Playtest playtest(Options(Arguments(seed, folder.Path(),
                                        {{KeyName::gameLevel, kChestLevel},
                                         {KeyName::TaskStarNum, kChestStars},
                                         {KeyName::StarTarg, 0},
                                         {KeyName::starLevelConfig, 1},
                                         {kHostLevelsKept, 1}})));
    playtest.Run(fmt::format("until {}", UIFormName::Canvas_Main));
    playtest.Run("wait 1500");
    if (std::string stuck = WinALevel(playtest); !stuck.empty()) run.fault = std::move(stuck);
    playtest.Run("monkey 60");
    if (run.fault.empty()) run.fault = GameFault();
    for (const bool level : {true, false}) {
        if (!run.fault.empty()) break;
        run.fault =
            CopyFault(level ? LoadConigDataMrg::kLevelCopy : LoadConigDataMrg::kRewardCopy, level);
    }
    if (EscapedExceptionCount() > 0 && run.fault.empty()) run.fault = "an exception left the game";
    if (playtest.Finish() != 0 && run.fault.empty())
        run.fault = "an exception left a hook or a timer";
    return run;
}

}  // namespace plume
