// The level and star chests of the home page: their targets and bars, the queue that opens the
// ready ones one at a time, the reward of every level chest reached at once, and the stars that
// fly into the star chest after a win.

#include <algorithm>
#include <map>
#include <string>

#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/text/localization_manager.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/player/player_data.h"
#include "screens/menu/chest_opening.h"
#include "screens/menu/main_menu.h"

namespace plume {
namespace {

constexpr std::string_view kLevelScene = "levelRewards";
/// The text of the level button, with the level as "{0}".
constexpr int kLevelButtonText = 3;
/// Past this many levels a level row that can be claimed again asks 5 more levels each time.
constexpr int kGrowingTargetsFrom = 20;
constexpr int kTargetGrowth = 5;
/// The target shown when no level row is left; such a chest never opens.
constexpr int kShownTargetWithoutRow = 25;
/// A level row of this tier can be claimed without end.
constexpr int kEndlessTier = 6;
constexpr int kEndlessClaims = 9999;
/// More passes than any table asks for, so that a table with a target of 0 cannot hang the menu.
constexpr int kMostRowsAtOnce = 1000;
/// The star bar's pulse as each star lands.
constexpr float kPulseScale = 1.18F;
constexpr float kPulseSeconds = 0.1F;
/// The ready chest's wobble, in degrees either way, and the seconds of a swing.
constexpr float kWobbleDegrees = 7;
constexpr float kWobbleSeconds = 0.35F;
/// The seconds of one turn of a ready chest's glow.
constexpr float kGlowTurnSeconds = 6;

int StarRowLevel() {
    const int level = Prefs::GetInt(KeyName::starLevelConfig);
    return level == 0 ? 1 : level;
}

/// One kind's amount of a row: a draw from its range, both ends included, when it has one,
/// else its fixed amount.
int Drawn(int least, int fixed, int most) {
    return least > 0 && most > 0 ? Random::Range(least, most + 1) : fixed;
}

void AddRowAmounts(RewardConfigDTO& record, const RewardConfigDTO& row) {
    record.tipsCoin += Drawn(row.tipsMin, row.tipsCoin, row.tipsMax);
    record.retractCoin += Drawn(row.retractMin, row.retractCoin, row.retractMax);
    record.freezeCoin += Drawn(row.freezeMin, row.freezeCoin, row.freezeMax);
    record.orderCoin += Drawn(row.orderMin, row.orderCoin, row.orderMax);
    record.goldCoin += Drawn(row.goldMin, row.goldCoin, row.goldMax);
    record.liveCoin += row.liveCoin;
}

std::string WithNumber(std::string text, int number) {
    const std::string::size_type at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

}  // namespace

int MainUiFormCtrl::LevelTarget(const RewardConfigDTO* row, int chestsAbove20) const {
    if (row == nullptr) return kNoTarget;
    if (PlayerDataManger::Instance().GameLevel() > kGrowingTargetsFrom && row->lifeLimit > 1) {
        return row->receiveLevel + kTargetGrowth * chestsAbove20;
    }
    return row->receiveLevel;
}

void MainUiFormCtrl::ShowLevelRewardPoss() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    const int counted = Prefs::GetInt(kLevelChestCountKey);
    const RewardConfigDTO* levelRow = data.GetRewardConfig(kLevelScene);
    needLevel = levelRow ? LevelTarget(levelRow, counted)
                         : kShownTargetWithoutRow + kTargetGrowth * counted;
    Log::Info("needLevel==:" + std::to_string(needLevel));
    const RewardConfigDTO* starRow = data.GetStarRewardConfig(StarRowLevel());
    needStar = starRow ? starRow->receiveLevel : kNoTarget;

    const int level = data.GameLevel();
    LevelText->SetText(
        WithNumber(LocalizationManager::Instance().GetTextById(kLevelButtonText), level));
    GoldeText->SetText(std::to_string(data.GameGold()));
    TagText->SetText(std::to_string(level - 1) + "/" + std::to_string(needLevel));
    StarTagText->SetText(std::to_string(data.TaskStar()) + "/" + std::to_string(needStar));
    // Without a row the level chest shows its target but can never be ready.
    ShowChest(level - 1, levelRow ? needLevel : kNoTarget, Lguang, LBoxImage, LevleRewardPross);
    ShowChest(data.TaskStar(), needStar, Sguang, StarImage, StarRewardBgPross);
}

void MainUiFormCtrl::ShowChest(int gathered, int target, const Ref<Node>& glow,
                               const Ref<Node>& box, const Ref<Node>& bar) {
    const bool ready = gathered >= target;
    glow->SetActive(ready);
    if (ready) {
        gathered = target;
        if (!Tweens::IsTweening(box)) {
            box->SetLocalRotation(FromEuler(Vec3(0, 0, -kWobbleDegrees)));
            Tweens::LocalRotateBy(box, Vec3(0, 0, 2 * kWobbleDegrees), kWobbleSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopKind::Yoyo);
            Tweens::LocalRotateBy(glow, Vec3(0, 0, -360), kGlowTurnSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(-1);
        }
    } else {
        Tweens::Kill(box);
        Tweens::Kill(glow);
        box->SetLocalRotation(kNoRotation);
    }
    const float share = target > 0 ? static_cast<float>(std::max(gathered, 0)) / target : 0.F;
    bar->SetSizeDelta({share * kChestBarLength, kChestBarHeight});
}

void MainUiFormCtrl::AutoOpenBoxCheck() {
    After(kChestCheckDelay, &MainUiFormCtrl::CheckBoxOpenUnlessHomecoming);
}

void MainUiFormCtrl::CheckBoxOpenUnlessHomecoming() {
    if (!successReturnHome) CheckBoxOpen();
}

void MainUiFormCtrl::CheckBoxOpen() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (data.TaskStar() >= needStar) m_openBoxQueue.push_back(ChestKind::Star);
    if (data.GameLevel() - 1 >= needLevel) m_openBoxQueue.push_back(ChestKind::Level);
    CheckBoxQueue();
}

void MainUiFormCtrl::CheckBoxQueue() {
    if (!m_open) return;
    for (;;) {
        if (CUIManager::Instance()->GetForm(UIFormName::Canvas_MainBoxOpenAuto)) return;
        ShowLevelRewardPoss();
        if (m_openBoxQueue.empty()) return;
        const ChestKind kind = m_openBoxQueue.front();
        m_openBoxQueue.pop_front();
        goldeFlying = false;
        RewardConfigDTO record;
        const bool reached =
            kind == ChestKind::Level ? GetAllLevelReward(record) : GetAllStarReward(record);
        if (!reached) continue;
        m_chestRecord = record;
        OpenChest(kind);
        return;
    }
}

bool MainUiFormCtrl::GetAllLevelReward(RewardConfigDTO& record) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    levelRewardConfigDTOList.clear();
    m_levelChestsCounted = 0;
    const int counted = Prefs::GetInt(kLevelChestCountKey);
    const int gathered = data.GameLevel() - 1;
    // Each pass takes one claim of a row, in memory only, so that the next pass finds the next
    // row; the claims are given back afterwards and taken for good only when the chest is claimed.
    std::map<RewardConfigDTO*, int> claimsBefore;
    for (int pass = 0; pass < kMostRowsAtOnce; ++pass) {
        RewardConfigDTO* row = data.GetRewardConfig(kLevelScene);
        const int target = LevelTarget(row, counted + m_levelChestsCounted);
        Log::Error("needLevel=0=:" + std::to_string(target));
        if (gathered < target) break;
        if (target > kGrowingTargetsFrom) ++m_levelChestsCounted;
        claimsBefore.try_emplace(row, row->lifeLimit);
        levelRewardConfigDTOList.push_back(row);
        --row->lifeLimit;
        AddRowAmounts(record, *row);
    }
    Log::Info("Level奖励赛选完成==:");
    for (const auto& [row, claims] : claimsBefore) row->lifeLimit = claims;
    return !levelRewardConfigDTOList.empty();
}

bool MainUiFormCtrl::GetAllStarReward(RewardConfigDTO& record) {
    const RewardConfigDTO* row = PlayerDataManger::Instance().GetStarRewardConfig(StarRowLevel());
    needStar = row ? row->receiveLevel : kNoTarget;
    Log::Error("==needStar:" + std::to_string(needStar));
    if (row == nullptr || PlayerDataManger::Instance().TaskStar() < needStar) {
        Log::Info("star奖励赛选完成==:");
        return false;
    }
    AddRowAmounts(record, *row);
    return true;
}

void MainUiFormCtrl::OpenChest(ChestKind kind) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_MainBoxOpenAuto, false, true, false);
    auto* chest =
        CUIManager::Instance()->GetForm<MainBoxOpenAutoCtrl>(UIFormName::Canvas_MainBoxOpenAuto);
    data.Level_Star_RewardConfigDTO = &*m_chestRecord;
    if (chest != nullptr) {
        chest->OpenType(static_cast<int>(kind),
                        kind == ChestKind::Star
                            ? Action{this, &MainUiFormCtrl::CleanStarRewardConfig}
                            : Action{});
        chest->OnpenBoxInfo(PlayBtn, flyStart, IllimedLive);
    }
    DirarOdidIze::DataAPI(kind == ChestKind::Level ? APIstatEvent::open_level_challenge
                                                   : APIstatEvent::open_stars_challenge);
    AudioManager::Instance().PlayTones(AudioTones::gift_click);
    const Ref<Node>& glow = kind == ChestKind::Level ? Lguang : Sguang;
    const Ref<Node>& box = kind == ChestKind::Level ? LBoxImage : StarImage;
    glow->SetActive(false);
    Tweens::Kill(glow);
    Tweens::Kill(box);
    box->SetLocalRotation(kNoRotation);
}

void MainUiFormCtrl::AgainOpen() {
    After(kNextChestDelay, &MainUiFormCtrl::CheckBoxQueue);
}

void MainUiFormCtrl::CleanlevelRewardConfigDTOList() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    std::map<RewardConfigDTO*, int> uses;
    for (RewardConfigDTO* row : levelRewardConfigDTOList) ++uses[row];
    for (const auto& [row, count] : uses) {
        // A row of the endless tier stays claimable; every other reached row ends used up.
        row->lifeLimit = row->rewardLevel == kEndlessTier ? kEndlessClaims : count;
        for (int use = 0; use < count; ++use) data.CofigUseSucces(*row);
    }
    if (m_levelChestsCounted > 0) {
        Prefs::SetInt(kLevelChestCountKey,
                      Prefs::GetInt(kLevelChestCountKey) + m_levelChestsCounted);
    }
    m_levelChestsCounted = 0;
    levelRewardConfigDTOList.clear();
}

void MainUiFormCtrl::CleanStarRewardConfig() {
    // Stars beyond the target are not carried over to the next chest.
    PlayerDataManger::Instance().TaskStar(0);
    Prefs::SetInt(KeyName::StarTarg, 0);
    Prefs::SetInt(KeyName::starLevelConfig, Prefs::GetInt(KeyName::gameLevel));
}

void MainUiFormCtrl::SuccessReturnHome() {
    if (!m_open) return;
    PlayerDataManger& data = PlayerDataManger::Instance();
    successReturnHome = true;
    const int before = data.TaskStar() - data.lastAddStar;
    const float target = static_cast<float>(needStar);
    firsPross = static_cast<float>(before) / target * kChestBarLength;
    addPross = (static_cast<float>(data.TaskStar()) / target * kChestBarLength - firsPross) /
               kStarFlightIcons;
    ShowStarType(before);
    FlyStar();
}

void MainUiFormCtrl::ShowStarType(int hadStar) {
    StarTagText->SetText(std::to_string(hadStar) + "/" + std::to_string(needStar));
    ShowChest(hadStar, needStar, Sguang, StarImage, StarRewardBgPross);
}

void MainUiFormCtrl::FlyStar() {
    btnNotCanOn = true;
    _bottomCtrl->isClickAble = false;
    AddStrengthAnim::ShowAnim(kStarFlightIcons, AddAnimStartPointTr, flyStartGo,
                              {this, &MainUiFormCtrl::LastFlyCall}, true,
                              {this, &MainUiFormCtrl::StarAddCall});
}

void MainUiFormCtrl::StarAddCall() {
    if (!m_open) return;
    firsPross = std::min(firsPross + addPross, kChestBarLength);
    StarRewardBgPross->SetSizeDelta({std::max(firsPross, 0.F), kChestBarHeight});
    Tweens::Kill(StarReward_prossbg);
    StarReward_prossbg->SetLocalScale(Vec3(1));
    Tweens::MakeSequence(StarReward_prossbg)
        .Append(Tweens::Scale(StarReward_prossbg, kPulseScale, kPulseSeconds).SetEase(Ease::Linear))
        .Append(Tweens::Scale(StarReward_prossbg, 1, kPulseSeconds).SetEase(Ease::Linear));
}

void MainUiFormCtrl::LastFlyCall() {
    if (!m_open) return;
    ShowStarType(PlayerDataManger::Instance().TaskStar());
    btnNotCanOn = false;
    _bottomCtrl->isClickAble = true;
    successReturnHome = false;
    CheckBoxOpen();
}

}  // namespace plume
