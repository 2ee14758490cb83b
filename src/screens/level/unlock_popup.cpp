/*
 * The popup holds a ticket for the starter stock from `Show` until it closes. OK hands that ticket
 * to the in-level screen, which pays it when the icon lands; otherwise `OnClose` pays it. The
 * ticket is therefore in one pair of hands at a time.
 */
#include "screens/level/unlock_popup.h"

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "screens/level/in_level_screen.h"

namespace plume {

int UnlockItemCtrl::TextIdOf(UnlockType type) {
    switch (type) {
        case UnlockType::UnlockTips:
            return 23;
        case UnlockType::UnlockRevoke:
            return 24;
        case UnlockType::UnlockFreeze:
            return 30;
        case UnlockType::UnlockOutOfOrder:
            return 25;
    }
    // Reached only by a value outside the four boosters; `Show` returns before it would ask for
    // such a text.
    return 0;
}

void UnlockItemCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    Content = root.Require<Label>("Bg/Content");
    hintObj = root.Require("Bg/Hint");
    returnObj = root.Require("Bg/Return");
    freezeObj = root.Require("Bg/Freeze");
    randomObj = root.Require("Bg/Random");
    OKBtn = root.Require("Bg/OkBtn");
    UIEventListener::AddOnClickListener(*OKBtn, {this, &UnlockItemCtrl::OKBtnOnclicke});
}

void UnlockItemCtrl::OnClose() {
    BaseUIForm::OnClose();
    UIEventListener::RemoveOnClickListener(*OKBtn, {this, &UnlockItemCtrl::OKBtnOnclicke});
    // After OK with the in-level screen present, `m_ticket` is already `kNoTicket` here, and the
    // stock is left to the flight.
    OwedRewards::Instance().Pay(m_ticket);
    m_ticket = OwedRewards::kNoTicket;
}

void UnlockItemCtrl::Show(UnlockType type, OwedRewards::Ticket ticket) {
    Type = type;
    // Stored before the type is examined, so the stock is still paid on closing even if the switch
    // below returns early.
    m_ticket = ticket;
    Ref<Node> picture;
    // This starting value is the hint's event; the other cases replace it.
    APIstatEvent event = APIstatEvent::show_pop_automatch;
    switch (type) {
        case UnlockType::UnlockTips:
            picture = hintObj;
            break;
        case UnlockType::UnlockRevoke:
            picture = returnObj;
            event = APIstatEvent::show_pop_back;
            break;
        // The freeze has no popup event of its own and shares the undo's.
        case UnlockType::UnlockFreeze:
            picture = freezeObj;
            event = APIstatEvent::show_pop_back;
            break;
        case UnlockType::UnlockOutOfOrder:
            picture = randomObj;
            event = APIstatEvent::show_pop_reorder;
            break;
        default:
            return;
    }
    // Only the chosen picture is switched on and none is switched off, so the pictures have to
    // start hidden.
    picture->SetActive(true);
    Content->SetText(LocalizationManager::Instance().GetTextById(TextIdOf(type)));
    DirarOdidIze::DataAPI(event);
}

void UnlockItemCtrl::OKBtnOnclicke(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click);
    TouchUIForm* screen = CUIManager::Instance()->GetForm<TouchUIForm>(UIFormName::Canvas_Touch);
    // The stock flies with the screen; the close pays it only when there is none to fly to.
    const OwedRewards::Ticket ticket = screen ? m_ticket : OwedRewards::kNoTicket;
    // This must come before `CloseForm`, because `OnClose` pays whatever `m_ticket` still holds
    // and the flight would then carry a ticket already paid.
    if (screen) m_ticket = OwedRewards::kNoTicket;
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_UnlockItem);
    if (screen) {
        // With a valid ticket the screen pays that ticket; the starter stock of 3 counts only when
        // no ticket was given.
        screen->UnlockItemAnim(Type, TouchUIForm::kStarterStock, ticket);
    }
}

}  // namespace plume
