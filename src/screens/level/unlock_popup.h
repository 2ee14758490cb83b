#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/unlock_type.h"

namespace plume {

class Label;
class Node;
struct PointerEventData;

/// The popup that tells the player of a booster just unlocked, on the root of
/// "UIForm/Canvas_UnlockItem": the booster's picture and what it does. OK sends its starter stock
/// flying onto the booster's button in the in-level screen. The stock was owed to the player when
/// the booster unlocked; if the popup closes in any other way, or the in-level screen is gone, the
/// close pays it at once. Main thread only.
class UnlockItemCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "UnlockItemCtrl";

    void OnOpen() override;
    void OnClose() override;

    /// Shows the booster; `ticket` is its owed starter stock.
    void Show(UnlockType type, OwedRewards::Ticket ticket = OwedRewards::kNoTicket);
    void OKBtnOnclicke(PointerEventData& data);

    /// The text id of what each booster does.
    static int TextIdOf(UnlockType type);

    Ref<Label> Content;
    Ref<Node> hintObj;
    Ref<Node> returnObj;
    Ref<Node> freezeObj;
    Ref<Node> randomObj;
    Ref<Node> OKBtn;
    UnlockType Type = UnlockType::UnlockTips;

private:
    OwedRewards::Ticket m_ticket = OwedRewards::kNoTicket;
};

}  // namespace plume
