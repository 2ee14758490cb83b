#include "host/language.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace plume {
namespace {

struct LocaleCase {
    const char* locale;
    const char* language;
    const char* country;
};

// Each language text is one that the game's language table selects its language by.
constexpr LocaleCase kLocales[] = {
    {"ko_KR", "ko", "kr"},
    {"ko_KR.UTF-8", "ko", "kr"},
    {"id_ID", "in", "id"},
    {"hi_IN", "hi", "in"},
    {"de_DE.UTF-8", "de", "de"},
    {"de_AT@euro", "de", "at"},
    {"zh_TW.UTF-8", "zh_TW", "tw"},
    {"zh_HK", "zh_TW", "hk"},
    {"zh_CN.GB18030", "zh", "cn"},
    {"pt_BR", "pt", "br"},
    {"ar_EG", "ar", "eg"},
    {"en_US.UTF-8", "en", "us"},
    {"ko-KR", "ko", "kr"},
    {"nl_NL", "nl", "nl"},
    {"C.UTF-8", "en", ""},
    {"POSIX", "en", ""},
    {"", "en", ""},
};

TEST(HostLanguage, MapsTheDesktopsLocaleToATextThatTheGameKnows) {
    for (const LocaleCase& entry : kLocales) {
        EXPECT_EQ(HostLanguageOf(entry.locale), entry.language) << entry.locale;
        EXPECT_EQ(HostCountryOf(entry.locale), entry.country) << entry.locale;
    }
}

TEST(HostLanguage, TakesTheFirstLocaleVariableThatIsSet) {
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MESSAGES", "", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(DesktopLocale(), "de_DE.UTF-8");
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(DesktopLocale(), "ko_KR.UTF-8");
    setenv("LC_ALL", "hi_IN", 1);
    EXPECT_EQ(DesktopLocale(), "hi_IN");
}

}  // namespace
}  // namespace plume
