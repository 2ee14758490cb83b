/*
 * Turns a language tag into an ordered chain of fonts, to be tried from first to last. The tag is
 * normalized and split, its parts choose the family names and their order, and each name is looked
 * up through Fontconfig and opened as a `Font`. Both steps are cached: `m_fonts` owns the fonts
 * and `m_chains` holds plain pointers to them, so a font must not be dropped while a chain still
 * lists it.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <array>

#include <fontconfig/fontconfig.h>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace plume {

namespace {

constexpr std::string_view kRounded = "Quicksand";
constexpr std::string_view kSans = "Noto Sans";
constexpr std::string_view kArabic = "Noto Sans Arabic";
constexpr std::string_view kThai = "Noto Sans Thai";
constexpr std::string_view kDevanagari = "Noto Sans Devanagari";
constexpr std::string_view kChineseSimplified = "Noto Sans CJK SC";
constexpr std::string_view kChineseTraditional = "Noto Sans CJK TC";
constexpr std::string_view kChineseHongKong = "Noto Sans CJK HK";
constexpr std::string_view kJapanese = "Noto Sans CJK JP";
constexpr std::string_view kKorean = "Noto Sans CJK KR";

// Languages whose own script some later font of the chain holds; that font goes first, so that
// the spaces, digits and punctuation of their texts match their letters.
struct LeadingFont {
    std::string_view language;
    std::string_view family;
};
// Matched against the primary subtag alone, so "sr-latn" leads with the same font as "sr". A
// language that is absent here starts with the rounded font.
constexpr std::array kLeadingFonts{
    LeadingFont{"ru", kSans},       LeadingFont{"uk", kSans},       LeadingFont{"be", kSans},
    LeadingFont{"bg", kSans},       LeadingFont{"sr", kSans},       LeadingFont{"mk", kSans},
    LeadingFont{"kk", kSans},       LeadingFont{"el", kSans},       LeadingFont{"th", kThai},
    LeadingFont{"hi", kDevanagari}, LeadingFont{"mr", kDevanagari}, LeadingFont{"ne", kDevanagari},
    LeadingFont{"ar", kArabic},     LeadingFont{"fa", kArabic},     LeadingFont{"ur", kArabic},
};

// The face of the Chinese, Japanese and Korean fonts that draws the language's forms of the
// characters that the four share.
std::string_view IdeographFamily(const std::vector<std::string_view>& subtags) {
    const std::string_view primary = subtags.front();
    if (primary == "ja") return kJapanese;
    if (primary == "ko") return kKorean;
    if (primary != "zh") return kChineseSimplified;
    // Skips the primary subtag. The comparisons are exact and rely on the tag having been
    // lowercased.
    const auto has = [&](std::string_view subtag) {
        return std::find(subtags.begin() + 1, subtags.end(), subtag) != subtags.end();
    };
    // Asked before "hant", because "zh-hant-hk" has both and must get the Hong Kong forms.
    if (has("hk")) return kChineseHongKong;
    if (has("hant") || has("tw") || has("mo")) return kChineseTraditional;
    return kChineseSimplified;
}

// Brings locale names and language tags to one form: "zh_TW" becomes "zh-tw".
std::string NormalizedLanguage(std::string_view language) {
    std::string normal = ToLowerAscii(Trim(language));
    std::replace(normal.begin(), normal.end(), '_', '-');
    return normal;
}

}  // namespace

struct FontLibrary::Fontconfig {
    // A configuration of the library's own, to be destroyed with it; null if loading fails.
    FcConfig* config = FcInitLoadConfigAndFonts();

    ~Fontconfig() {
        if (config) FcConfigDestroy(config);
    }
};

FontLibrary::FontLibrary() : m_fontconfig(std::make_unique<Fontconfig>()) {
    // Not fatal: `Find` then gives null for the families asked of it, and the chains come out
    // empty.
    if (!m_fontconfig->config) LogError("Fontconfig cannot start: text will not show");
}

FontLibrary::~FontLibrary() = default;

const Font* FontLibrary::Find(std::string_view family) {
    if (const auto known = m_fonts.find(family); known != m_fonts.end()) {
        return known->second.get();
    }
    // The empty entry is made before the search, so a family that is missing or cannot be opened
    // is searched for and logged once, and later calls get the stored null.
    std::unique_ptr<Font>& font = m_fonts[std::string(family)];
    FcConfig* config = m_fontconfig->config;
    if (!config) return nullptr;

    // A view need not end in a zero, which Fontconfig's strings must.
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // A preference, not a condition: if the family has no bold face, its nearest weight is
    // accepted, since only the family is checked below.
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The configuration's rules and then the defaults have to be applied to the pattern before
    // `FcFontMatch`, which expects a completed one.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);

    // Fontconfig answers with its nearest font whatever the family, so the family is checked:
    // a Chinese label must not get the Japanese face of the same file.
    bool sameFamily = false;
    FcChar8* value = nullptr;
    // A font can carry several family names, for instance in several languages, so one equal name
    // among them is enough. The loop ends at the first index without a value.
    for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch;
         ++i) {
        sameFamily = sameFamily || EqualsIgnoringCase(reinterpret_cast<const char*>(value), name);
    }
    // Strings read from `match` belong to it, so it is destroyed only after the font has been
    // opened. The index picks the face in a collection file and stays 0 if none is given.
    FcChar8* file = nullptr;
    int index = 0;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        try {
            font = std::make_unique<Font>(reinterpret_cast<const char*>(file), index, name);
        } catch (const DataError& error) {
            LogWarning("The font {} cannot be opened: {}", name, error.what());
        }
    } else {
        LogWarning("The system has no font of the family {}", name);
    }
    if (match) FcPatternDestroy(match);
    return font.get();
}

std::vector<std::string_view> FontLibrary::FamiliesFor(std::string_view language) {
    const std::string normal = NormalizedLanguage(language);
    // The subtags are views into `normal`, which must outlive them. The families returned are
    // views of the constants above, so they stay valid afterwards.
    std::vector<std::string_view> subtags = Split(normal, '-');
    // An empty tag counts as English.
    if (subtags.front().empty()) subtags.front() = "en";

    std::vector<std::string_view> families;
    for (const LeadingFont& leading : kLeadingFonts) {
        if (leading.language == subtags.front()) families.push_back(leading.family);
    }
    const std::string_view ideographs = IdeographFamily(subtags);
    // The simplified Chinese family is also the answer for languages such as French, so for that
    // one the primary subtag decides.
    const bool eastAsian = ideographs != kChineseSimplified || subtags.front() == "zh";
    families.push_back(kRounded);
    // Chinese, Japanese and Korean take their punctuation from their own font.
    if (eastAsian) families.push_back(ideographs);
    // Every chain ends with the same scripts, so that foreign names in a text still show. Families
    // already placed are repeated here and dropped below, where the first place counts: "ja" gives
    // Quicksand, CJK JP, Sans, Arabic, Thai, Devanagari.
    for (const std::string_view family : {kSans, kArabic, kThai, kDevanagari, ideographs}) {
        families.push_back(family);
    }
    std::vector<std::string_view> unique;
    for (const std::string_view family : families) {
        if (std::find(unique.begin(), unique.end(), family) == unique.end()) {
            unique.push_back(family);
        }
    }
    return unique;
}

std::span<const Font* const> FontLibrary::ChainFor(std::string_view language) {
    // The key is the tag as given, so "zh_TW" and "zh-tw" are stored apart, with equal chains.
    if (const auto known = m_chains.find(language); known != m_chains.end()) return known->second;
    std::vector<const Font*> chain;
    for (const std::string_view family : FamiliesFor(language)) {
        // Families that could not be opened are left out, so a chain holds no null but may be
        // empty.
        if (const Font* font = Find(family)) chain.push_back(font);
    }
    // The span returned looks into the stored vector, so the entry must stay unchanged while
    // callers hold it.
    return m_chains.emplace(std::string(language), std::move(chain)).first->second;
}

}  // namespace plume
