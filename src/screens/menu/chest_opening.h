#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class SpriteImage;

/// The chest opening, "UIForm/Canvas_MainBoxOpenAuto", which the main menu opens over itself
/// for a ready chest: the closed box hops until the player taps it, then springs open and fans
/// out up to six rewards; half a second after they have landed they are collected by themselves
/// (or by the OK button), coins to the coin counter, unlimited lives to the lives icon and
/// boosters into the play button, and the screen closes.
///
/// The collection is the claim: in its one frame the chest's progress is marked and its whole
/// reward stored as owed, so that a kill at any instant leaves the chest either claimed whole or
/// still waiting. The flights then pay what they carry as they land, and the close pays the rest.
class MainBoxOpenAutoCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "MainBoxOpenAutoCtrl";

    /// How many rewards a chest shows at most.
    static constexpr int kMostRewards = 6;
    /// Where the k-th of n shown rewards comes to rest, in canvas units from the fan's centre:
    /// row n − 1.
    static constexpr std::array<std::array<Vec2, kMostRewards>, kMostRewards> TargetPosArray{{
        {{{0, 400}}},
        {{{-80, 390}, {80, 390}}},
        {{{-136, 380}, {0, 400}, {136, 380}}},
        {{{-200, 340}, {-80, 390}, {80, 390}, {200, 340}}},
        {{{-248, 310}, {-136, 380}, {0, 400}, {136, 380}, {248, 310}}},
        {{{-260, 225}, {-200, 340}, {-80, 390}, {80, 390}, {200, 340}, {260, 225}}},
    }};
    /// The reward items in their fixed order: hint, undo, shuffle, freeze, lives, coins.
    static constexpr std::array<std::string_view, kMostRewards> kRewardPaths{
        "AnimRoot/Hint",   "AnimRoot/Return", "AnimRoot/Random",
        "AnimRoot/Freeze", "AnimRoot/Live",   "AnimRoot/Coin"};
    /// Milliseconds from the landing of the last reward to the collection.
    static constexpr int kAutoCollectDelay = 500;
    /// Coin icons that fly to the coin counter, whatever the amount.
    static constexpr int kCoinIcons = 4;

    void OnOpen() override;
    void OnClose() override;

    /// Shows the level chest (0) or the star chest (1), closed; `call`, if given, runs at the
    /// claim.
    void OpenType(int openType, Action call);
    /// Reads the reward from `PlayerDataManger::Level_Star_RewardConfigDTO` and lays it out.
    void RewardConfig();
    /// Sets what the rewards fly to, then `RewardConfig`.
    void OnpenBoxInfo(Ref<Node> playBtn, Ref<Node> flyStart, Ref<Node> illimedLive);

    void BtnOn(PointerEventData& event);
    void OnOkBtnClick(PointerEventData& event);
    /// Collects the rewards: once an opening, only after they have landed, and only when the
    /// one-second click lock that the boosters share grants it.
    void OnOk();

    /// "+1h", "+15min", "+1h30min": a lives reward of so many minutes as the item shows it.
    static std::string LivesText(int minutes);

    int ActiveGiftTypeNum = 0;
    int AddTipsNumber = 0;
    int AddRevoke = 0;
    int AddFreeze = 0;
    int AddOutOrderNumber = 0;
    int AddGolsCoint = 0;
    /// Minutes of unlimited lives.
    int AddLive = 0;
    bool isNeedAnim = false;
    bool isAniming = false;
    bool Collected() const { return m_collected; }

    /// Inactive nodes of the template that are copied where the box opens and where the
    /// boosters land.
    Ref<Node> BoxOpenEffectPrefab;
    Ref<Node> PlayBtnEffectPrefab;

    void Describe(Fields& fields) override;

private:
    void Find();
    void Show();
    void OnJumpTop();
    void OnJumpEnd();
    void PlayBoxOpenAnim();
    void Fly(Ref<Node> item, int k, int n);
    void Claim();
    void FlyToPlay(Ref<Node> item, int k, int n);
    void PunchPlayButton(int times);
    void FinishStep();
    void GetReward();
    std::vector<Ref<Node>> ShownItems() const;
    int After(int milliseconds, Action action);

    Ref<Node> Btn, OkBtn, Mask, TextObj, boxImg, AnimRoot;
    Ref<Node> playBtn, flyStart, IllimedLive;
    std::array<Ref<Node>, kMostRewards> rewardRects;
    std::string box_default, box_open;
    Sequence boxJumpSequence;
    Action okCall;
    bool m_landed = false;
    bool m_collected = false;
    bool m_open = false;
    OwedRewards::Ticket m_rewardTicket = OwedRewards::kNoTicket;
    OwedRewards::Ticket m_livesTicket = OwedRewards::kNoTicket;
    std::vector<int> m_timers;
};

}  // namespace plume
