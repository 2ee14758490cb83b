#pragma once

#include "engine/core/delegate.h"

namespace plume {

/// What one screen asks of another. Each is implemented by the screen named below, and found as
/// `CUIManager::Instance()->GetForm<Interface>(path)`, which is null while that form is closed.
/// The in-level screen's side for the board is `LevelScreen`.

/// The in-level screen, `TouchUIForm` on `UIFormName::Canvas_Touch`, as the popups over it see it.
class LevelHud {
public:
    virtual ~LevelHud() = default;
    /// Shows `number` on the star label.
    virtual void RewardTwoStarAdd(int number) = 0;
    /// Resets the delay of the in-level interstitial; the next level starts.
    virtual void GetShowADSTime() = 0;
};

/// The main menu, `MainUiFormCtrl` on `UIFormName::Canvas_Main`.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    /// The player comes home after a win: the stars fly into the star chest, then the chests
    /// are checked.
    virtual void SuccessReturnHome() = 0;
    /// Opens the next chest that waits in the queue, if any.
    virtual void CheckBoxQueue() = 0;
};

/// The booster purchase popup, `ItemBuyCtrl` on `UIFormName::Canvas_ItemBuy`.
class BoosterPurchase {
public:
    virtual ~BoosterPurchase() = default;
    /// Offers the booster `type` (1 hint, 2 undo, 3 freeze, 4 shuffle); `callbacke`, if any,
    /// runs when the popup closes.
    virtual void Show(int type, Action callbacke) = 0;
};

/// The shop, `ShopUiFormCtrl` on `UIFormName::Canvas_Shop`.
class ShopScreen {
public:
    virtual ~ShopScreen() = default;
    /// `closeAction` runs once when the shop closes, in place of any earlier one.
    virtual void OnCloseCallback(Action closeAction) = 0;
};

}  // namespace plume
