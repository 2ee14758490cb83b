#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace plume {

/// Keys, addresses, links and what the host reports, by dotted name ("ranking.url"). The file of
/// defaults says which settings there are and of what type; the player's file and the command
/// line can only override those. Whatever is wrong throws `DataError` with the file and the place.
class Settings {
public:
    /// The settings of the running engine.
    static const Settings& Current();

    /// Reads the defaults from "settings.json" in the game's data.
    static Settings Defaults(const std::filesystem::path& dataFolder);

    /// Applies a file of the same shape as the defaults. A missing file changes nothing.
    void OverrideFrom(const std::filesystem::path& file);
    /// Applies "key=value".
    void Override(std::string_view assignment);

    /// Asking for a setting that has no default of that type is a broken contract.
    const std::string& Text(std::string_view key) const;
    std::int64_t Number(std::string_view key) const;
    bool Flag(std::string_view key) const;

private:
    using Value = std::variant<std::string, std::int64_t, bool>;

    template <class T>
    const T& Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace plume
