#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Label;
class Node;

/// The popup that ends a won level, on the root of "UIForm/Canvas_Success". The star reward
/// popup opens it once the stars are claimed and tells it, through `HadTwoADS`, whether they were
/// doubled by an advertisement. It names the level just completed and leads on to the next level,
/// inside the in-level screen that stays open below, or home.
class SuccessFromCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "SuccessFromCtrl";

    /// The text of the level's label, with "{0}" for its number.
    static constexpr int kLevelTextId = 3;
    /// The first completed level after which the host may ask for a rating, and the first
    /// after which an interstitial may show.
    static constexpr int kRateFromLevel = 3;
    static constexpr int kInterstitialFromLevel = 6;
    /// An interstitial follows a later level when a draw from 1 to 10 is below this: half the time.
    static constexpr int kInterstitialOdds = 6;

    void OnOpen() override;
    /// Shows 0 on the in-level star label.
    void OnClose() override;

    /// Sets `HadTwoADS`.
    void GetTwoADSType(bool twoADS);
    /// The next level: the rating dialog and perhaps an interstitial, then the new level starts
    /// at once, without waiting for the advertisement.
    void Success();
    /// Whether an interstitial follows this win. Stores 0 under "LevelSuccShowInterAd" when it
    /// does.
    bool isShouldInterAd();

    void PlayBtnOnclicke(PointerEventData& event);
    void HomeBtnOnclicke(PointerEventData& event);

    Ref<Node> PlayBtn;
    Ref<Node> HomeBtn;
    Ref<Label> LevelText;
    /// The stars of this win were doubled through an advertisement: no interstitial then.
    bool HadTwoADS = false;

private:
    void Find();
    void AddListener();
    void RemoveListener();
    void Show();
    /// Whether this is the popup's first way out: a second tap of the same frame is dropped.
    bool Leave();

    bool m_leaving = false;
};

}  // namespace plume
