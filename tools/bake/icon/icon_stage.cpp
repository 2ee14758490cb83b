/*
 * Renders the icon's SVG at the scale its own attributes give and writes the pixels as a PNG;
 * border and pivot are unused.
 */
#include "bake/icon/icon_stage.h"

#include "engine/render/image.h"
#include "bake/atlases/svg_drawing.h"

namespace plume::bake {

namespace {

[[maybe_unused]] const bool kRegistered = RegisterStage({"icon", &BakeIcon});

}  // namespace

void BakeIcon(const StageFolders& folders) {
    const Drawing drawing = RenderDrawing(folders.assets / "icon" / "plume.svg");
    WritePng(folders.data / "icon.png", drawing.image);
}

}  // namespace plume::bake
