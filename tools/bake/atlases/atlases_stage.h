#pragma once

#include "bake/stage.h"

namespace plume::bake {

/// Makes one sprite atlas of every folder of drawings under "ui/": the folder "ui/Atlas/UI/"
/// becomes the atlas "Atlas/UI", written as "Atlas/UI.atlas.json" and its pages "Atlas/UI_0.png"
/// and on. What an earlier bake wrote and this one does not is removed. Throws `DataError` naming
/// the file of a drawing that is missing, malformed or too large for a page.
void BakeAtlases(const StageFolders& folders);

}  // namespace plume::bake
