#include "host/language.h"

#include <cstdlib>

#include "engine/core/strings.h"

namespace plume {

namespace {

/// A locale split into its parts: "zh_TW.UTF-8@stroke" has the language "zh", the territory "TW"
/// and the modifier "stroke".
struct LocaleParts {
    std::string language;
    std::string territory;
    std::string modifier;
};

LocaleParts SplitLocale(std::string_view locale) {
    LocaleParts parts;
    const std::size_t at = locale.find('@');
    if (at != std::string_view::npos) {
        parts.modifier = ToLowerAscii(locale.substr(at + 1));
        locale = locale.substr(0, at);
    }
    locale = locale.substr(0, locale.find('.'));
    // Some systems write "ko-KR" as the language tags of the web do.
    const std::size_t separator = locale.find_first_of("_-");
    parts.language = ToLowerAscii(locale.substr(0, separator));
    if (separator != std::string_view::npos) parts.territory = locale.substr(separator + 1);
    return parts;
}

bool IsTraditionalChinese(const LocaleParts& parts) {
    const std::string territory = ToLowerAscii(parts.territory);
    return territory == "tw" || territory == "hk" || territory == "mo" ||
           territory.starts_with("hant") || parts.modifier == "hant";
}

}  // namespace

std::string DesktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

std::string HostLanguageOf(std::string_view locale) {
    LocaleParts parts = SplitLocale(Trim(locale));
    if (parts.language.empty() || parts.language == "c" || parts.language == "posix") return "en";
    // Indonesian goes by the older code, as the phone's own runtime still reports it.
    if (parts.language == "id") parts.language = "in";
    // The table knows traditional Chinese by a territory only, and simplified by the bare code.
    if (parts.language == "zh") return IsTraditionalChinese(parts) ? "zh_TW" : "zh";
    return parts.language;
}

std::string HostCountryOf(std::string_view locale) {
    const LocaleParts parts = SplitLocale(Trim(locale));
    // "zh_Hant" names a script, not a country.
    if (parts.territory.size() != 2) return {};
    return ToLowerAscii(parts.territory);
}

}  // namespace plume
