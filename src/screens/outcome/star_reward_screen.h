#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Label;
class Node;
class SpriteImage;

/// The star reward popup after a won level, on the root of "UIForm/Canvas_GameReward": it shows
/// the level's stars, the time bonus included, and offers to claim them as they are or, for a
/// rewarded advertisement, twice over while ten stars fly into the label and it counts up. Then
/// the level-complete popup opens, told whether the stars were doubled.
///
/// The level's stars are owed to the player from the moment the popup opens, and the doubling
/// from the moment the advertisement pays, so that neither a kill nor a close loses them; a
/// claim pays them. It has no close button.
class GameRewardCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "GameRewardCtrl";

    /// Stars that fly for a doubled claim.
    static constexpr int kFlyingStars = 10;
    /// The doubled label's count: it waits, then counts for as long.
    static constexpr float kCountDelaySeconds = 0.8F;
    static constexpr float kCountSeconds = 0.8F;

    void OnOpen() override;
    /// Pays whatever is still owed.
    void OnClose() override;

    void ClaimOnclicke(PointerEventData& event);
    void ClaimTwoOnclicke(PointerEventData& event);

    /// The doubled claim's flight and count.
    void AddStarAnimShow();
    /// The doubled claim's end: the stars are paid twice over.
    void AddStarAnimCallbacke();
    /// The plain claim's end.
    void GetRewardSuccess();
    void LastFlyCall();
    /// A second way to end a doubled claim, which the label moves and grows for and the stars
    /// fly from the big star; nothing in the game's flow uses it.
    void AddStarSuccess();

    Ref<Label> RewardText;
    Ref<Node> ClaimTwo;
    Ref<Label> TwoText;
    Ref<Node> Claim;
    Ref<Node> flyStart;
    Ref<Node> AddAnimStartPoint;
    Ref<Node> LastFlyPot;
    Ref<SpriteImage> MaxStar;
    Ref<SpriteImage> Mask;
    /// The stars of this claim: the level's, doubled when the double is taken.
    int AddStar = 0;
    /// A claim is under way; both buttons are locked.
    bool isWathching = false;
    /// The double was paid for with an advertisement.
    bool HadTwoADS = false;

private:
    void Find();
    void AddListener();
    void RemoveListener();
    void Show();
    void OnRewardAdClosed(bool fromAd, int rewardCount);
    /// Owes the doubling of the level's stars.
    void OweDouble();
    void ShowCount(int stars);
    void ShowOnLevel(int stars);
    void OpenLevelComplete();
    void OnRewardLabelGrown();

    OwedRewards::Ticket m_levelStars = OwedRewards::kNoTicket;
    OwedRewards::Ticket m_doubleStars = OwedRewards::kNoTicket;
    bool m_claimed = false;
};

}  // namespace plume
