#pragma once

#include <string>
#include <string_view>

#include "bake/stage.h"

namespace plume::bake {

/// Checks the language tables "text/*.json" and writes them as one resource, "Data/Language";
/// a text id may stand in one file only. Every entry must give all sixteen languages a text, with
/// the same placeholders ("{0}", "{1}", ...) in each, since a missing text shows as an empty label
/// and a missing placeholder drops a number.
void BakeLanguage(const StageFolders& folders);

/// The checked table as the game reads it; throws `DataError` naming the file, the id and the
/// language.
std::string CheckedLanguageTable(std::string_view source, std::string_view fileName);

}  // namespace plume::bake
