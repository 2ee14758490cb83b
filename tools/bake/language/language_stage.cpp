/*
 * Checks JSON tables of texts by id and language and merges them into one JSON resource.
 * `BakeLanguage` goes through the source files in sorted order, passes each through
 * `CheckedLanguageTable`, and copies the entries into one object while noting which file an id
 * came from. The resource is written after the last file has passed, so a failed check leaves an
 * earlier resource as it was. `CheckedLanguageTable` works on text alone and touches no files.
 */
#include "bake/language/language_stage.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "ui/text/localization_manager.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"language", &BakeLanguage});

// Every JSON file of this folder holds texts; ids are unique across them.
constexpr std::string_view kSourceFolder = "text";
constexpr std::string_view kResource = "Data/Language.txt";

// A set, so order and repetition do not count: "{0} of {1}" and "{1}: {0}, {0}" both give "{0}"
// and "{1}". Braces holding anything but digits are not recognized.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

std::string Joined(const std::set<std::string>& placeholders) {
    std::string joined;
    for (const std::string& placeholder : placeholders) joined += placeholder;
    // An empty set would otherwise leave a gap in the error message.
    return joined.empty() ? "none" : joined;
}

}  // namespace

std::string CheckedLanguageTable(std::string_view source, std::string_view fileName) {
    using Manager = LocalizationManager;
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one test covers both cases.
    const nlohmann::json table = nlohmann::json::parse(source, nullptr, false);
    if (!table.is_object()) throw DataError(fmt::format("{}: is not a JSON object", fileName));
    for (const auto& [id, texts] : table.items()) {
        // Ids are kept as text, so "7" and "07" are two different ids.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) {
            throw DataError(fmt::format("{}: \"{}\" is not a decimal text id", fileName, id));
        }
        if (!texts.is_object()) {
            throw DataError(fmt::format("{}: id {} is not an object of texts", fileName, id));
        }
        // Unset until the first language has been read. An empty set is a valid standard too: then
        // no other language may have a placeholder.
        std::optional<std::set<std::string>> placeholders;
        std::string_view first;
        for (int code = 0; code < Manager::kLanguageCount; ++code) {
            const std::string_view language = Manager::NameOf(Manager::LanguagesCode(code));
            const auto text = texts.find(language);
            if (text == texts.end() || !text->is_string() || text->get<std::string>().empty()) {
                throw DataError(fmt::format("{}: id {} has no text in {}", fileName, id, language));
            }
            std::set<std::string> own = PlaceholdersOf(text->get<std::string>());
            if (!placeholders) {
                placeholders = std::move(own);
                first = language;
            } else if (own != *placeholders) {
                throw DataError(fmt::format("{}: id {} has the placeholders {} in {} but {} in {}",
                                            fileName, id, Joined(own), language,
                                            Joined(*placeholders), first));
            }
        }
        // The loop above has shown that no known language is missing; this one finds names beyond
        // the known ones, such as a misspelled extra entry.
        for (const auto& [language, text] : texts.items()) {
            bool known = false;
            for (int code = 0; code < Manager::kLanguageCount; ++code) {
                known = known || Manager::NameOf(Manager::LanguagesCode(code)) == language;
            }
            if (!known) {
                throw DataError(fmt::format("{}: id {} names the unknown language \"{}\"", fileName,
                                            id, language));
            }
        }
    }
    // Kept readable: the resource is small, and a player's bug report may quote it.
    return table.dump(1) + "\n";
}

void BakeLanguage(const StageFolders& folders) {
    std::vector<fs::path> sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.assets / kSourceFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            sources.push_back(entry.path());
    // Directory order is unspecified; sorting makes every run blame the same file for a repeated
    // id.
    std::sort(sources.begin(), sources.end());

    nlohmann::json merged = nlohmann::json::object();
    std::map<std::string, fs::path> owners;
    for (const fs::path& source : sources) {
        const std::optional<std::string> text = ReadWholeFile(source);
        if (!text) throw DataError(fmt::format("{}: cannot be read", source.string()));
        const nlohmann::json table =
            nlohmann::json::parse(CheckedLanguageTable(*text, source.string()));
        for (const auto& [id, texts] : table.items()) {
            // `emplace` leaves an existing entry alone, so on a repeat `owner` still points to the
            // file that had the id first.
            const auto [owner, added] = owners.emplace(id, source);
            if (!added) {
                throw DataError(fmt::format("{}: id {} is also in {}", source.string(), id,
                                            owner->second.filename().string()));
            }
            merged[id] = texts;
        }
    }
    // The object's keys are sorted as text, so "10" stands before "9", whichever files the two
    // came from.
    WriteWholeFile(folders.data / kResource, merged.dump(1) + "\n");
}

}  // namespace plume::bake
