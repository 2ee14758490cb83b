/*
 * Turns the host's language string into one of sixteen languages and answers text lookups in it.
 * The first use of the shared instance parses the whole table, picks the language and passes its
 * tag to the typesetter; later lookups go by id and then by language name. That name is both a key
 * of the table and part of the picture names, so its spelling here has to match both. A missing
 * table, id or text comes back as an empty string, not as an error.
 */
#include "ui/text/localization_manager.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/typesetter.h"
#include "platform/host/analytics_bridge.h"

namespace plume {

namespace {

using Code = LocalizationManager::LanguagesCode;

// The rows stand in the order of the enum's values, since a code is used directly as the index:
// Chinese_tw is 7 and has to be the eighth row.
struct LanguageNames {
    std::string_view key;
    std::string_view tag;
};

/// By the code's value.
constexpr std::array<LanguageNames, LocalizationManager::kLanguageCount> kNames{{
    {"Chinese", "zh-Hans"},
    {"English", "en"},
    {"Thailand", "th"},
    {"Hindi", "hi"},
    {"Indonasia", "id"},
    {"Portugunese", "pt"},
    {"Russian", "ru"},
    {"Chinese_tw", "zh-Hant"},
    {"Malay", "ms"},
    {"Vietnamese", "vi"},
    {"Spanish", "es"},
    {"German", "de"},
    {"French", "fr"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Arabic", "ar"},
}};

}  // namespace

// A value outside 0 to 15 makes `at` throw std::out_of_range; a negative one becomes a huge index
// first and throws as well.
std::string_view LocalizationManager::NameOf(LanguagesCode code) {
    return kNames.at(static_cast<std::size_t>(code)).key;
}

std::string_view LocalizationManager::TagOf(LanguagesCode code) {
    return kNames.at(static_cast<std::size_t>(code)).tag;
}

LocalizationManager& LocalizationManager::Instance() {
    // `_instance` is still null while the constructor runs, so nothing called from there may come
    // back here: it would start making a second manager.
    if (!_instance) _instance = std::make_unique<LocalizationManager>(Made());
    return *_instance;
}

LocalizationManager::LocalizationManager(Made /*made*/) {
    if (const auto table = Resources::Load<TextResource>(kTablePath)) {
        _languagesData = ParseTable(Trim(table->Text()));
        if (!_languagesData) LogError("The language table cannot be read");
    }
    // Runs even when the table is missing or unreadable, so fonts and pictures still follow the
    // language while texts come back empty.
    ChangeLanguagesBySDK();
}

std::unique_ptr<LocalizationManager::Table> LocalizationManager::ParseTable(std::string_view text) {
    // With exceptions turned off, broken JSON yields a discarded value, which is no object, so the
    // next check covers it too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    // All or nothing: one wrong value further down drops the ids read so far as well. An empty
    // object still gives a table, one without entries.
    auto table = std::make_unique<Table>();
    for (const auto& [id, texts] : json.items()) {
        if (!texts.is_object()) return nullptr;
        auto& entry = (*table)[id];
        for (const auto& [language, value] : texts.items()) {
            if (!value.is_string()) return nullptr;
            entry.emplace(language, value.get<std::string>());
        }
    }
    return table;
}

void LocalizationManager::ChangeLanguagesBySDK() {
    // The code is set before the tag is read from it. Calling this again changes later lookups;
    // texts already handed out are copies and stay as they were.
    _languagesCode = UpdateCurrentLanguage(DirarOdidIze::Lang());
    // Fonts and line breaks follow the language that the game speaks.
    Typesetter::Instance().SetLanguage(std::string(TagOf(_languagesCode)));
}

LocalizationManager::LanguagesCode LocalizationManager::UpdateCurrentLanguage(
    std::string_view alias) {
    const std::string lowered = ToLowerAscii(alias);
    const std::vector<PresetLanguage> presets = GetPresetLanguages();
    for (auto preset = presets.rbegin(); preset != presets.rend(); ++preset) {
        if (NameOf(preset->Code) == alias) return preset->Code;
        for (auto culture = preset->Cultures.rbegin(); culture != preset->Cultures.rend();
             ++culture) {
            // Both sides are lowered, so "PT_br" finds "pt_BR". The name check above is exact:
            // "korean" is neither the name "Korean" nor one of its strings and ends as English.
            if (ToLowerAscii(*culture) == lowered) return preset->Code;
        }
    }
    return LanguagesCode::English;
}

std::vector<LocalizationManager::PresetLanguage> LocalizationManager::GetPresetLanguages() {
    std::vector<PresetLanguage> list;
    AddPresetLanguage(list, Code::Chinese,
                      {"ChineseSimplified", "zh", "zh_TW", "zh_CN", "zh_HK", "zh_SG", "zh_MO"});
    // Has to follow Chinese, which lists "zh_TW" too: the lookup walks backwards and meets this
    // preset first, so "zh_TW" gives Chinese_tw while "zh_HK" goes on to Chinese.
    AddPresetLanguage(list, Code::Chinese_tw, {"zh_TW", "ChineseTraditional"});
    AddPresetLanguage(list, Code::English,
                      {"en", "en_GB", "en_US", "en_AU", "en_CA", "en_NZ", "en_IE", "en_ZA", "en_JM",
                       "en_en029", "en_BZ", "en_BZ", "en_TT", "en_ZW", "en_PH"});
    AddPresetLanguage(list, Code::Spanish,
                      {"es",    "es_ES", "es_MX", "es_GT", "es_CR", "es_PA", "es_DO",
                       "es_VE", "es_CO", "es_PE", "es_AR", "es_EC", "es_CL", "es_UY",
                       "es_PY", "es_BO", "es_SV", "es_SV", "es_HN", "es_NI", "es_PR"});
    AddPresetLanguage(list, Code::Arabic,
                      {"ar", "ar_SA", "ar_IQ", "ar_EG", "ar_LY", "ar_DZ", "ar-MA", "ar-TN", "ar_OM",
                       "ar_YE", "ar_SY", "ar_JO", "ar_LB", "ar_KW", "ar_AE", "ar_BH", "ar_QA"});
    AddPresetLanguage(list, Code::German, {"de", "de_DE", "de_CH", "de_AT", "de_LU", "de_LI"});
    AddPresetLanguage(list, Code::Korean, {"ko", "ko-KR"});
    AddPresetLanguage(list, Code::French,
                      {"fr", "fr_FR", "fr_BE", "fr_CA", "fr_CH", "fr_LU", "fr_MC"});
    AddPresetLanguage(list, Code::Russian, {"ru", "ru_RU"});
    AddPresetLanguage(list, Code::Japanese, {"ja", "ja_JP"});
    AddPresetLanguage(list, Code::Portugunese, {"pt", "pt_BR", "pt_PT"});
    AddPresetLanguage(list, Code::Hindi, {"hi"});
    AddPresetLanguage(list, Code::Indonasia, {"in"});
    AddPresetLanguage(list, Code::Thailand, {"th"});
    AddPresetLanguage(list, Code::Malay, {"ms"});
    AddPresetLanguage(list, Code::Vietnamese, {"vi"});
    return list;
}

void AddPresetLanguage(std::vector<LocalizationManager::PresetLanguage>& list,
                       LocalizationManager::LanguagesCode code, std::vector<std::string> cultures) {
    list.push_back({code, std::move(cultures)});
}

std::string LocalizationManager::GetTextById(int id) const {
    if (!_languagesData) return {};
    // Ids are keyed by their plain decimal text: 149 looks for "149", and a key written "0149"
    // would not be found.
    const auto entry = _languagesData->find(std::to_string(id));
    if (entry == _languagesData->end()) return {};
    const auto text = entry->second.find(NameOf(_languagesCode));
    if (text == entry->second.end()) return {};
    // Shaped on each call; the table keeps the text as it was read.
    if (_languagesCode == LanguagesCode::Arabic) return ShapeArabicForDisplay(text->second);
    return text->second;
}

std::string LocalizationManager::GetImageLanguage() const {
    return std::string(NameOf(_languagesCode));
}

std::u16string LocalizationManager::TextDecrypt(std::u16string_view msg,
                                                std::u16string_view secretKey) {
    std::u16string units(msg);
    // Also keeps the remainder below from dividing by zero.
    if (secretKey.empty()) return units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // With a key of two units, units 0, 2 and 4 take its first and 1, 3 and 5 its second.
        // Exclusive or undoes itself, so a second pass with the same key restores the input.
        units[i] = static_cast<char16_t>(units[i] ^ secretKey[i % secretKey.size()]);
    }
    return units;
}

}  // namespace plume
