#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Writes the sample developer tables: each "devtables/NAME.txt", the text form of the list
/// message of its table (`t_Localization`, `t_BookDetails`, `t_BookShelf`), becomes the
/// binary "DevTables/NAME.bytes" that the developer tools read.
void BakeDeveloperTables(const StageFolders& folders);

}  // namespace plume::bake
