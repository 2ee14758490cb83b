#pragma once

#include <string>
#include <string_view>

namespace plume {

/// The desktop's locale, as the C library names it ("ko_KR.UTF-8", "de_DE@euro"): the first of
/// LC_ALL, LC_MESSAGES and LANG that is set; empty if none is.
std::string DesktopLocale();

/// The language text that a phone's host reports for a locale, in a form that the game's
/// language table knows: "ko_KR" gives "ko", "id_ID" gives "in", "zh_TW" gives "zh_TW" and
/// "de_DE.UTF-8" gives "de". An empty locale, "C" and "POSIX" give "en"; a language that the
/// game lacks comes back as its bare code, which the game shows in English.
std::string HostLanguageOf(std::string_view locale);

/// The locale's territory in lowercase ("ko_KR" gives "kr"); empty if it names none.
std::string HostCountryOf(std::string_view locale);

}  // namespace plume
