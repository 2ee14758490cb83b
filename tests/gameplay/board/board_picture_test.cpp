// The board as a player sees it, drawn twice alike. With `PLUME_PICTURES` set, the picture is
// kept there as "board.png" for a person to look at.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "row_fixture.h"

namespace plume {
namespace {

Image DrawBoard() {
    Row row(10, false);
    // The first kinds, which every build of the models has.
    Row::board().contentNum["default"] = 100;
    Row::board().SpwanItem();
    row.Run(3);
    row.kindNames = Row::board().ItemType;
    Renderer::Instance().Attach(OpenOffscreenContext());
    row.SendAll({0, 0, 1, 2});
    row.Run(0.5);
    Row::board().SetComboText(0.6F, "Combo x2");
    row.Frame();
    return Renderer::Instance().DrawScreen();
}

TEST(BoardPicture, TheTrayTheItemsAndTheRowAreDrawnTheSameTwice) {
    const Image first = DrawBoard();
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "board.png", first);
    }
    EXPECT_TRUE(DrawBoard() == first) << "the same seed drew another picture";
}

}  // namespace
}  // namespace plume
