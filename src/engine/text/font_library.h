#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace plume {

/// The system's fonts, found by family name through Fontconfig, and the chain of fonts that
/// serves each language. Text takes each character from the first font of its chain that has
/// it, so that Latin, Cyrillic, Thai, Devanagari, Arabic and the four forms of Chinese, Japanese
/// and Korean all show in one label. Main thread only.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The bold face of the family, opened on first use. Null if the system has no such family:
    /// a family that is asked for by name is never swapped for another.
    const Font* Find(std::string_view family);

    /// The fonts for a language tag ("ru", "zh-Hant", "zh_TW", "ja"), first choice first: the
    /// language's own script first, then the rest, so that any script shows. Fonts that the
    /// system lacks are left out, with a warning once.
    std::span<const Font* const> ChainFor(std::string_view language);

    /// The families of the chain, before they are looked for.
    static std::vector<std::string_view> FamiliesFor(std::string_view language);

private:
    struct Fontconfig;

    std::unique_ptr<Fontconfig> m_fontconfig;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> m_fonts;
    std::map<std::string, std::vector<const Font*>, std::less<>> m_chains;
};

}  // namespace plume
