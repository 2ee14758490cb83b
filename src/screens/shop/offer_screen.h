#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Node;

/// Which of the two offers a form is: the first sells product 0 of the shop's table, the second
/// product 1.
enum class SpecialOfferType : int {
    SpecialOffer1 = 0,
    SpecialOffer2 = 1,
};

/// The two offers, "UIForm/Canvas_SpeChristsOffer" and "UIForm/Canvas_MasChristsOffer", each
/// selling one bundle of the shop's table; the template's `type` says which. An offer launches
/// the purchase and closes when a purchase is granted, but grants nothing itself: the screen
/// underneath that shows purchases pays it, or else the purchase grants do. Its statistics say
/// where it was opened from.
class SpecChriOfferFromCtrl : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "SpecChriOfferFromCtrl";

    /// The form path of each type.
    static std::string_view PathOf(SpecialOfferType type);

    void OnOpen() override;
    /// Runs the opener's check, then takes off the handlers.
    void OnClose() override;

    /// Where the offer was opened from, sent with its statistics; the opener calls it at once.
    void SetRemask(std::string remask);
    /// Runs when the player closes the offer by its button.
    void OnCloseCallback(Action closeAction) { _closeAction = std::move(closeAction); }
    /// Runs whenever the offer closes.
    void CloseCheck(Action check) { _autoOpenBoxCheck = std::move(check); }

    void CloseBtnOnclicke(PointerEventData& data);
    void BuyBtnOnclicke(PointerEventData& data);
    /// Any purchase granted while the offer is open closes it.
    void GetBillingCallback(const Notification& notification);

    void Describe(Fields& fields) override;

    SpecialOfferType type = SpecialOfferType::SpecialOffer1;
    std::string remask2;

protected:
    /// Whether the form has a title to look up.
    virtual bool HasTitle() const { return true; }

private:
    Action _closeAction;
    Action _autoOpenBoxCheck;
    Ref<Node> m_title;
    Ref<Node> m_close;
    Ref<Node> m_buy;
};

/// The older twin of the offers, which the game does not open: the same offer without a title.
class SpecialOfferFromCtrl final : public SpecChriOfferFromCtrl {
public:
    static constexpr std::string_view kTypeName = "SpecialOfferFromCtrl";

protected:
    bool HasTitle() const override { return false; }
};

}  // namespace plume
