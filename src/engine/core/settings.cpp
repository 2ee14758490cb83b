/*
 * Reads settings from JSON files into one flat map of dotted names and typed values, and answers
 * lookups by name and type. The defaults come first, because they alone add names and fix each
 * one's type. An override from a file or from a single assignment then looks up an existing entry
 * and replaces its value with one of the same type. Data that doesn't fit throws `DataError`,
 * while a lookup with a wrong name or type breaks the contract.
 */
#include "engine/core/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/engine.h"

namespace plume {

namespace {

constexpr std::string_view kDefaultsFile = "settings.json";

// Takes the `index()` of a `Value`, so the names must stay in the order of the variant's
// alternatives: string, integer, bool.
std::string_view TypeName(std::size_t index) {
    constexpr std::string_view kNames[] = {"a text", "a whole number", "true or false"};
    return kNames[index];
}

/// Calls `take(dottedName, value)` for every setting in the file, in its order. Objects group
/// settings: {"ranking": {"url": ...}} holds "ranking.url".
template <class Take>
void VisitSettings(const Json& json, const std::string& prefix, Take&& take) {
    for (const auto& [name, value] : json.items()) {
        const std::string key = prefix.empty() ? name : fmt::format("{}.{}", prefix, name);
        if (value.is_object()) {
            // `take` is passed on as an lvalue, not forwarded, because the loop still needs it for
            // the names that follow. An empty group adds no setting.
            VisitSettings(value, key, take);
        } else {
            // Arrays, nulls and fractions arrive here too, so `take` has to refuse what it can't
            // use.
            take(key, value);
        }
    }
}

Json ReadSettingsFile(const std::filesystem::path& path, const std::string& text) {
    const std::string name = path.string();
    Json json = ParseJsonFile(text, name);
    // Without this check a list at the top would be walked as well, with its indices "0", "1" and
    // so on as names.
    if (!json.is_object()) {
        throw DataError(
            fmt::format("{}: the settings must be an object of names and values", name));
    }
    return json;
}

}  // namespace

const Settings& Settings::Current() {
    return Engine::Current().Setup().settings;
}

Settings Settings::Defaults(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / kDefaultsFile;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw DataError(fmt::format("{}: cannot be read", path.string()));

    Settings settings;
    VisitSettings(ReadSettingsFile(path, *text), {}, [&](const std::string& key, const Json& json) {
        Value value;
        if (json.is_string()) {
            value = json.get<std::string>();
        } else if (json.is_boolean()) {
            value = json.get<bool>();
        } else if (json.is_number_integer() && !json.is_number_unsigned()) {
            // The JSON library counts unsigned numbers as integers too, and parses 5 as unsigned
            // but -5 as signed. This branch therefore takes the negative ones, and the next checks
            // that the others fit in 64 signed bits.
            value = json.get<std::int64_t>();
        } else if (json.is_number_unsigned() && json.get<std::uint64_t>() <= INT64_MAX) {
            value = static_cast<std::int64_t>(json.get<std::uint64_t>());
        } else {
            throw DataError(fmt::format(
                "{}: \"{}\" must be a text, a whole number or true or false", path.string(), key));
        }
        // A name can come up twice, as in {"a.b": 1, "a": {"b": 2}}; the value visited last wins,
        // and its type with it.
        settings.m_values.insert_or_assign(key, std::move(value));
    });
    return settings;
}

void Settings::OverrideFrom(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        std::error_code error;
        // Only an absent file is fine; one that exists but can't be read is reported, so that its
        // overrides aren't dropped silently.
        if (!std::filesystem::exists(file, error)) return;
        throw DataError(fmt::format("{}: cannot be read", file.string()));
    }

    // All or nothing: a file that is wrong in one place changes no setting.
    Settings changed = *this;
    VisitSettings(ReadSettingsFile(file, *text), {}, [&](const std::string& key, const Json& json) {
        const auto found = changed.m_values.find(key);
        if (found == changed.m_values.end()) {
            throw DataError(fmt::format("{}: \"{}\" is not a setting", file.string(), key));
        }
        Value& value = found->second;
        // The alternative that the value holds now decides which JSON type is accepted. Assigning
        // through `current` can't switch the alternative, so a setting keeps the type of its
        // default.
        const bool fits = std::visit(
            [&](auto& current) {
                using Type = std::decay_t<decltype(current)>;
                if constexpr (std::is_same_v<Type, std::string>) {
                    if (!json.is_string()) return false;
                    current = json.get<std::string>();
                } else if constexpr (std::is_same_v<Type, bool>) {
                    if (!json.is_boolean()) return false;
                    current = json.get<bool>();
                } else {
                    if (!json.is_number_integer()) return false;
                    // A larger number would turn negative in the conversion to a signed one.
                    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX) {
                        return false;
                    }
                    current = json.get<std::int64_t>();
                }
                return true;
            },
            value);
        if (!fits) {
            throw DataError(
                fmt::format("{}: \"{}\" must be {}", file.string(), key, TypeName(value.index())));
        }
    });
    *this = std::move(changed);
}

void Settings::Override(std::string_view assignment) {
    // The first equals sign splits, so a value may contain more of them: "ranking.url=x?a=b" sets
    // "ranking.url" to "x?a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        // Only the name goes into a message: a value may be a key that must not be shown.
        throw DataError(fmt::format("--set {}: a setting is given as name=value",
                                    Trim(assignment).substr(0, 40)));
    }
    const std::string_view key = Trim(assignment.substr(0, equals));
    const std::string_view text = assignment.substr(equals + 1);
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        throw DataError(fmt::format("--set {}: \"{}\" is not a setting", key, key));
    }

    Value& value = found->second;
    const auto wrongType = [&] {
        return DataError(
            fmt::format("--set {}: \"{}\" must be {}", key, key, TypeName(value.index())));
    };
    if (std::holds_alternative<std::string>(value)) {
        // A text is taken exactly as given, with its outer spaces; only numbers are trimmed,
        // further down.
        value = std::string(text);
    } else if (std::holds_alternative<bool>(value)) {
        if (text != "true" && text != "false") throw wrongType();
        value = text == "true";
    } else {
        const std::optional<std::int64_t> number = ParseInt64(Trim(text));
        if (!number) throw wrongType();
        value = *number;
    }
}

// Returns a reference into the map, which `OverrideFrom` replaces as a whole: don't keep it across
// an override. The type must match exactly, so a number is never read as a flag or a text.
template <class T>
const T& Settings::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        BreakContract(fmt::format("the setting \"{}\" has no default", key));
    }
    const T* value = std::get_if<T>(&found->second);
    if (!value) {
        BreakContract(
            fmt::format("the setting \"{}\" is {}", key, TypeName(found->second.index())));
    }
    return *value;
}

const std::string& Settings::Text(std::string_view key) const {
    return Find<std::string>(key);
}

std::int64_t Settings::Number(std::string_view key) const {
    return Find<std::int64_t>(key);
}

bool Settings::Flag(std::string_view key) const {
    return Find<bool>(key);
}

}  // namespace plume
