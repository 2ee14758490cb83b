#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace plume {

class Node;
class PlatformCtrl;
class Template;

/// The level builder. Once a scene it sets up the board under the node tagged "GamePlayRoot"
/// from the template "ContainerPrefab/container": the tray, its walls, the temporary floor, the
/// spawn area and the slot row's platform. Each level it empties the board and the row, then
/// lays out the tutorial grid (level 1) or drops three waves of items, one of each kind a wave,
/// 100 ms apart, and announces when they have settled. It also counts what is left, makes the
/// board's side of the win check and clears the board. One lives for each run of the engine.
/// Main thread only.
class GamePlayCtrl final : public Service<GamePlayCtrl> {
public:
    static GamePlayCtrl& Intance() { return Instance(); }

    GamePlayCtrl();
    ~GamePlayCtrl() override;

    /// Layers: items still dropping, which taps do not see; and the tray's surfaces, which the
    /// fitting and drag rays look for.
    static constexpr int kDroppingLayer = 12;
    static constexpr int kSurfaceLayer = 14;
    /// The unseen walls, which no ray looks for.
    static constexpr int kWallLayer = 13;
    /// Units a second squared, from level 2 on.
    static constexpr Vec3 kGravity{0, -20, 0};
    static constexpr int kWaves = 3;
    static constexpr int kWaveMilliseconds = 100;
    /// From the end of the waves (or the grid) to the items becoming pickable.
    static constexpr int kSettleMilliseconds = 900;
    static constexpr int kGridSettleMilliseconds = 1000;
    static constexpr int kFloorOffMilliseconds = 100;
    /// From this level on the banner advertisement shows.
    static constexpr int kBannerLevel = 8;
    /// The surface of every item.
    static constexpr PhysicsMaterial kItemMaterial{0.6F, 0};

    /// Sets up the board, once per scene.
    void Init();
    /// Starts the current level.
    void SpwanItem();
    /// The combo bar's fill from 0 to 1, and its label unless `text` is null.
    void SetComboText(float progress, const char* text);
    /// Items left on the board, in the box and in the row; also stored in the player's data.
    int GetLevelItemNum();
    /// The board's side of the win check: an empty board wins, else `checkFinish` runs.
    void Result(Action checkFinish);
    /// Every item destroys itself.
    void CleanAllItem();
    void NextLevel();
    void LastLevel();

    void SpwanBox();
    void ContentInit();
    /// Fits the tray's near and far walls and the platform to where the in-level screen shows
    /// the tray's edges, once for each screen width.
    void BoxAdaptive();
    int ItemTypeNumber();
    void SpwanItemInvoke();
    void spwanFinish(bool NotNeedTime);
    void SpwanfiniLogic();
    void DestryAllItem();

    /// The model count of a theme; 0 for one that is unknown.
    int ModelCount(const std::string& theme) const;

    Ref<Node> GamePlayRoot;
    Ref<Node> Container;
    Ref<Node> SpwanPoint;
    Ref<Node> ItemPlan;
    Ref<Node> ItemSpwanPoint;
    Ref<Node> ItemSpwanArea;
    Ref<Node> comboText;
    Ref<Node> comboProgress;
    std::vector<int> ItemType;
    std::string content = "default";
    std::map<std::string, int> contentNum;
    int spwanNumber = 0;
    Ref<Node> FistSpwan;
    float ScaleNumber = 1;
    int nowSw = 0;

private:
    /// A holder with a copy of the model of the kind, on the board.
    Ref<Node> MakeItem(const std::string& theme, int kind, float modelScale);
    void OnWaveTimer(int sequence);
    void OnSettleTimer(int sequence);
    void OnFloorOffTimer(int sequence);
    void RemoveTimers();
    /// Lays the tray's floor and rims between the near and far walls.
    void FitTray();

    std::unique_ptr<PlatformCtrl> m_platform;
    std::map<std::string, std::shared_ptr<Template>> AllItemList;
    std::shared_ptr<Template> ItemPoint;
    bool m_settleAfterWaves = false;
    int m_waveTimer = 0;
    int m_settleTimer = 0;
    int m_floorTimer = 0;
};

}  // namespace plume
