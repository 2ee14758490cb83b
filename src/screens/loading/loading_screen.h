#pragma once

#include <array>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/board/model_preload.h"

namespace plume {

class Label;
class Node;

/// The loading screen, the first that a player sees: its bar fills in a fixed time, waiting for
/// nothing, then the screen closes itself and its closing opens the main menu. It sits on the
/// root of "UIForm/Canvas_Loading".
///
/// The bar is a strip that slides to the right inside a mask from its left edge, by its anchored
/// x, so the template gives the mask the width of `kBarTravel` and hides the strip at x 0.
class LoadingCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "LoadingCtrl";

    /// How far the strip slides, in canvas units: the mask's width.
    static constexpr float kBarTravel = 491;
    static constexpr std::string_view kBarPath = "Bg/ProssBg/ProssMask/Pross";
    static constexpr std::string_view kTextPath = "Bg/ProssBg/Text";
    /// The atlases of every picture on the screen.
    static constexpr std::array<std::string_view, 3> kAtlases{"Atlas/UI", "Atlas/UI2",
                                                              "Atlas/home"};

    /// Starts reading the screen's pictures on threads of their own, so that the window can
    /// open meanwhile and the first frame shows the screen without waiting for them.
    static void Preload();

    /// Reports the screen, finds its nodes and starts the bar.
    void OnOpen() override;
    /// Opens the main menu.
    void OnClose() override;

    /// Puts the strip at 0 and slides it to `kBarTravel` in `moveTime`; then `loadFinish`.
    void Show();
    /// Closes the screen.
    void loadFinish();

    void Describe(Fields& fields) override;

    /// The sliding strip.
    Ref<Node> Pross;
    /// Item models loaded in each frame of the bar.
    static constexpr int kModelsAFrame = 2;
    /// Seconds that the bar takes to fill.
    float moveTime = 5;
    /// The line under the bar, which keeps its template's text.
    Ref<Label> showText;

private:
    void Findd();
    void MoveBar(float x);

    /// The bar waits for nothing: its frames load the item models, a few at a time.
    ItemModelPreload m_models;
};

}  // namespace plume
