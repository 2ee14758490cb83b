#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Node;

/// The gift popup, "UIForm/Canvas_GifReward": shows the boosters and coins of the pending chest
/// row of the player's data, drawn when it opens, and grants them when claimed; the main menu
/// flies the coins. The game's flow does not open it.
class GifRewardCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "GifRewardCtrl";

    void OnOpen() override;
    void OnClose() override;

    /// Draws the amounts from the pending row and shows those above 0.
    void Show();
    void ClaimBtnOnclicke(PointerEventData& data);

    int AddTipsNumber = 0;
    int AddRevoke = 0;
    int AddFreeze = 0;
    int AddOutOrderNumber = 0;
    int AddGolsCoint = 0;

private:
    Ref<Node> m_claim;
};

}  // namespace plume
