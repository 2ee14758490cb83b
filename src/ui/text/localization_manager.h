#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// The texts that the player reads, by numeric id, in the player's language. The table
/// "Data/Language" maps each id to a text a language; the language is picked once, when the
/// manager is first used, from what the host reports, and is never stored. Arabic comes back
/// joined for display but in logical order, so that a number put into it later still reads
/// right once the renderer orders the line. Main thread only.
///
///     title->SetText(LocalizationManager::Instance().GetTextById(149));
class LocalizationManager {
public:
    /// The languages of the table. Their names are the table's keys, spelt exactly so.
    enum class LanguagesCode {
        Chinese = 0,
        English = 1,
        Thailand = 2,
        Hindi = 3,
        Indonasia = 4,
        Portugunese = 5,
        Russian = 6,
        Chinese_tw = 7,
        Malay = 8,
        Vietnamese = 9,
        Spanish = 10,
        German = 11,
        French = 12,
        Japanese = 13,
        Korean = 14,
        Arabic = 15,
    };
    static constexpr int kLanguageCount = 16;

    /// The host's language strings that select one language.
    struct PresetLanguage {
        LanguagesCode Code;
        std::vector<std::string> Cultures;
    };

    /// The resource of the table.
    static constexpr std::string_view kTablePath = "Data/Language";

    /// Made on first use: reads the table, picks the language and tells the typesetter.
    static LocalizationManager& Instance();

    /// The text in the current language; empty if the table lacks the id or the language.
    std::string GetTextById(int id) const;
    /// The current language's name, as the per-language pictures are named ("English").
    std::string GetImageLanguage() const;
    LanguagesCode CurrentLanguage() const { return _languagesCode; }

    /// Takes the language from the host's language string.
    void ChangeLanguagesBySDK();
    /// The language that a host string selects: a language's own name, exactly, or one of its
    /// strings in any letter case; English if none fits. Changes nothing by itself.
    static LanguagesCode UpdateCurrentLanguage(std::string_view alias);
    /// The 16 presets, in the order in which a lookup walks them backwards.
    static std::vector<PresetLanguage> GetPresetLanguages();

    /// Each UTF-16 unit of the text combined by exclusive or with the key's unit at the same
    /// place, the key repeating. An empty key gives the text's units unchanged.
    static std::u16string TextDecrypt(std::u16string_view msg, std::u16string_view secretKey);

    /// The table's key of a language ("Chinese_tw").
    static std::string_view NameOf(LanguagesCode code);
    /// The tag that chooses fonts and line breaks for it ("zh-Hant").
    static std::string_view TagOf(LanguagesCode code);

    /// Reads a table's JSON text; a table that is not an object of objects of texts gives none.
    /// Exposed for the bake, which checks the same text that the game will read.
    using Table =
        std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;
    static std::unique_ptr<Table> ParseTable(std::string_view text);

    /// Only `Instance` makes one.
    class Made {
        friend class LocalizationManager;
        Made() = default;
    };
    explicit LocalizationManager(Made);

private:
    static inline std::unique_ptr<LocalizationManager> _instance;

    std::unique_ptr<Table> _languagesData;
    LanguagesCode _languagesCode = LanguagesCode::English;
};

/// Appends a preset of that code and those strings to the list.
void AddPresetLanguage(std::vector<LocalizationManager::PresetLanguage>& list,
                       LocalizationManager::LanguagesCode code, std::vector<std::string> cultures);

}  // namespace plume
