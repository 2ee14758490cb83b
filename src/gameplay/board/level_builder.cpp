/*
 * Sets up the board of a run and starts each of its levels. Init makes the container, the slot row
 * and the outline material, and shares the last two through the player's data. SpwanItem ends what
 * the previous level left running, then drops random kinds in waves, or lays out a fixed grid
 * below level 2. From there one-shot timers carry control from wave to wave, to the settling and
 * to the removal of the floor; their stored numbers let the next start cancel them. The items hang
 * under SpwanPoint, and Result counts them there to tell a win.
 */
#include "gameplay/board/level_builder.h"

#include <cmath>
#include <string>

#include "engine/canvas/label.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/ads_bridge.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/kind_draw.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/model_preload.h"
#include "gameplay/board/rounded_slab.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

constexpr std::string_view kRootTag = "GamePlayRoot";
constexpr std::string_view kContainerPath = "ContainerPrefab/container";
constexpr std::string_view kHolderPath = "ContainerPrefab/Item";
constexpr std::string_view kStrokePath = "Material/Stroke";
constexpr std::string_view kGuideKey = "hadGuide";

/// Screen units of the reference canvas across.
constexpr float kCanvasWidth = 750;
/// Units of the rays that fit the tray to the screen.
constexpr float kFitRayLength = 200;
/// Height of the walls' middles: they reach from below the floor far above the heap.
constexpr float kWallMiddleHeight = 19.26F;
/// Units above the floor of the middle of an item at rest, on the floor or on others.
constexpr float kItemMiddleHeight = 1.6F;
/// The tutorial grid: units between neighbours, and its height over the board.
constexpr float kGridPitch = 2;
constexpr float kGridHeight = -4;
constexpr float kGrowSeconds = 0.5F;
/// Degrees of each random turn of a new item, either way.
constexpr float kTurnDegrees = 90;
/// Units around the spawn area's middle over which a wave spreads.
constexpr float kWaveSpread = 0.5F;

/// The outline of a pressed item: a bright, even band.
constexpr Color kStrokeColor{1, 0.93F, 0.42F, 1};
constexpr float kStrokeWidth = 6;

CTimerManager* Timers() {
    return CTimerManager::HasInstance() ? CTimerManager::Instance() : nullptr;
}

// Answers 0 when there is no timer manager, and the handler then never runs; 0 is also how the
// timer members mark that nothing is pending.
int AddOneShot(int milliseconds, CTimer::OnTimeUpHandler handler) {
    CTimerManager* timers = Timers();
    return timers ? timers->AddTimer(milliseconds, 1, std::move(handler)) : 0;
}

// Setting the number to 0 makes a repeated call harmless and keeps a finished timer's number from
// being used again.
void RemoveTimer(int& sequence) {
    if (CTimerManager* timers = Timers(); timers && sequence > 0) timers->RemoveTimer(sequence);
    sequence = 0;
}

Vec3 RandomTurn() {
    return {Random::Range(-kTurnDegrees, kTurnDegrees), Random::Range(-kTurnDegrees, kTurnDegrees),
            Random::Range(-kTurnDegrees, kTurnDegrees)};
}

// Call it once the holder has been placed and turned, so that the body starts from that pose.
// Freeze::All keeps the tutorial grid hanging in place; Freeze::None lets a wave fall.
void AddBody(Node& holder, Freeze frozen) {
    const Ref<RigidBody> body = holder.AddComponent<RigidBody>();
    body->SetMass(1);
    // Continuous collision keeps a fast item from passing through a thin collider between two
    // physics steps.
    body->SetContinuous(true);
    body->SetInterpolate(true);
    body->SetFrozen(frozen);
}

}  // namespace

GamePlayCtrl::GamePlayCtrl() = default;

GamePlayCtrl::~GamePlayCtrl() {
    // What this run made goes with it; the player's data outlives every run.
    PlayerDataManger& data = PlayerDataManger::Instance();
    // This is a plain pointer to the row that m_platform owns, so it would dangle once this object
    // is gone.
    data.PlatformCtrl = nullptr;
    data.StrokeMaterial.reset();
    data.TipsGo.clear();
    data.AllScrencGo.clear();
}

// Can be called again: the container, row and material are made only where they are missing, while
// the theme table is rebuilt and the theme set to the default each time.
void GamePlayCtrl::Init() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (!GamePlayRoot && Engine::IsRunning()) {
        GamePlayRoot = Scene::Instance().FindByTag(kRootTag);
        if (GamePlayRoot) SpwanBox();
    }
    if (!data.PlatformCtrl) {
        m_platform = std::make_unique<PlatformCtrl>();
        // m_platform keeps the ownership; the player's data only lends the pointer to other code.
        data.PlatformCtrl = m_platform.get();
    }
    if (!data.StrokeMaterial) {
        // The material asset is preferred, and one built from the constants above stands in when
        // it cannot be loaded. Either must exist before the first item is made, because
        // PointCtrl::findItem copies it into that item's highlight set.
        data.StrokeMaterial = Resources::TryLoad<Material>(kStrokePath);
        if (!data.StrokeMaterial) {
            data.StrokeMaterial = std::make_shared<Material>();
            data.StrokeMaterial->shading = Shading::Outline;
            data.StrokeMaterial->color = kStrokeColor;
            data.StrokeMaterial->outlineWidth = kStrokeWidth;
        }
    }
    ContentInit();
}

void GamePlayCtrl::ContentInit() {
    contentNum.clear();
    for (const ItemTheme& theme : kItemThemes) contentNum[std::string(theme.name)] = theme.models;
    content = PlayerDataManger::THEME_DEFAULT;
}

// An unknown theme counts 0 models, which ItemTypeNumber takes as a reason to fall back to the
// default theme.
int GamePlayCtrl::ModelCount(const std::string& theme) const {
    const auto found = contentNum.find(theme);
    return found == contentNum.end() ? 0 : found->second;
}

void GamePlayCtrl::SpwanBox() {
    if (!GamePlayRoot) return;
    // The container is made once; a later call only looks its nodes up again and refits the tray.
    if (!Container) {
        Container = Instantiate(kContainerPath, GamePlayRoot);
        Container->SetName("container");
        Container->SetLocalPosition(Vec3(0));
        Container->SetLocalScale(Vec3(1));
    }
    SpwanPoint = Container->Require("ItemSpwanPoint/SpwanPoint");
    ItemPlan = Container->Require("ItemSpwanPoint/Plane");
    ItemSpwanPoint = Container->Require("ItemSpwanPoint");
    ItemSpwanArea = Container->Require("ItemSpwanPoint/Plane/SpwanArea");
    // The combo nodes are optional: they are looked up with Find, and SetComboText checks them
    // before use.
    comboText = Container->Find("Platform/Plane/combo_bg/combo_text");
    comboProgress = Container->Find("Platform/Plane/combo_bg/combo_progress/fill");
    FitTray();
}

// Places the near and far walls where the screen's lower and upper anchors meet the board, then
// fits the tray between them. It works again only when the screen width changes.
void GamePlayCtrl::BoxAdaptive() {
    const int width = Screen::Width();
    if (width == nowSw) return;
    nowSw = width;
    LevelScreen* screen = BoardLinks::FindLevelScreen();
    const Ref<Camera> camera = Camera::Main();
    if (!screen || !camera) return;
    // Anchors are given in canvas units, and the width sets the scale for both axes: at 1500
    // pixels the factor is 2, so an anchor at (100, 300) is the pixel (200, 600).
    const float toPixels = static_cast<float>(width) / kCanvasWidth;
    const auto hit = [&](const Ref<Node>& anchor) -> std::optional<Vec3> {
        if (!anchor) return std::nullopt;
        const Vec2 point = anchor->AnchoredPosition() * toPixels;
        // Only colliders on the surface layer count, so items lying in the way cannot catch the
        // ray. Without an anchor or a hit the result is empty, and the wall in question stays
        // where it is.
        const std::optional<RaycastHit> found = Physics::Instance().Raycast(
            camera->ScreenPointToRay(point), kFitRayLength, MaskOf(kSurfaceLayer));
        if (!found) return std::nullopt;
        return found->point;
    };
    // The lower anchor moves two things together: the near wall and the platform take the same z.
    if (const std::optional<Vec3> lower = hit(screen->DownArt()); lower && Container) {
        if (const Ref<Node> wall = Container->Find("wall/wall3")) {
            wall->SetPosition({0, kWallMiddleHeight, lower->z});
        }
        if (const Ref<Node> platform = Container->Find("Platform")) {
            platform->SetLocalPosition({0, 0, lower->z});
        }
    }
    const Ref<Node> upArt = screen->UpArt();
    if (upArt) {
        Log::Info(fmt::format("智能消除：{},{}", upArt->AnchoredPosition().x * toPixels,
                              upArt->AnchoredPosition().y * toPixels));
    }
    // Items rest with their middles above the floor, and a raised point shows higher up: the
    // far wall stands where the middle of an item against it shows at the anchor.
    std::optional<Vec3> upper = hit(upArt);
    if (upper && camera) {
        const Ray ray = camera->ScreenPointToRay(upArt->AnchoredPosition() * toPixels);
        // Only a ray that points down is followed; this also rules out dividing by zero.
        if (ray.direction.y < 0) {
            // Follows the same ray to a plane 1.6 higher. With the hit at y = 0, the camera at y =
            // 20 and a direction of y = -0.8, the distance falls from 25 to (0 + 1.6 - 20) / -0.8
            // = 23, which brings the wall nearer to the camera.
            upper = ray.At((upper->y + kItemMiddleHeight - ray.origin.y) / ray.direction.y);
        }
    }
    if (upper && Container) {
        if (const Ref<Node> wall = Container->Find("wall/wall4")) {
            wall->SetPosition({upper->x, kWallMiddleHeight, upper->z});
        }
    }
    FitTray();
}

// Stretches the felt and the side rims between the two walls and sets the end rims just outside
// them. With walls at -6 and 8 and a rim 0.5 thick, the felt is 14 long around 1, the side rims
// are 15 long, and the end rims are centred at -6.25 and 8.25.
void GamePlayCtrl::FitTray() {
    if (!Container) return;
    const Ref<Node> nearWall = Container->Find("wall/wall3");
    const Ref<Node> farWall = Container->Find("wall/wall4");
    const Ref<Node> tray = Container->Find("Tray");
    if (!nearWall || !farWall || !tray) return;
    // The walls stand on the inner edges of the rims; the felt and the side rims span them.
    const float nearZ = Container->WorldToLocal(nearWall->Position()).z;
    const float farZ = Container->WorldToLocal(farWall->Position()).z;
    const float depth = farZ - nearZ;
    const float middle = (farZ + nearZ) / 2;
    // Changes only the length and position along z; width, height and the other coordinates stay
    // as they are. A missing part or slab is passed over.
    const auto span = [&](std::string_view path, float extra) {
        const Ref<Node> part = tray->Find(path);
        if (!part) return;
        const Ref<RoundedSlab> slab = part->GetComponent<RoundedSlab>();
        if (!slab) return;
        const Vec3 size = slab->Size();
        slab->SetSize({size.x, size.y, depth + extra});
        const Vec3 at = part->LocalPosition();
        part->SetLocalPosition({at.x, at.y, middle});
    };
    const auto place = [&](std::string_view path, float z) {
        if (const Ref<Node> part = tray->Find(path)) {
            const Vec3 at = part->LocalPosition();
            part->SetLocalPosition({at.x, at.y, z});
        }
    };
    const Ref<Node> nearRim = tray->Find("RimNear");
    // The near rim's depth stands for the thickness of the whole frame; if it is missing, 0 is
    // used and the side rims end level with the felt.
    const float rim = nearRim && nearRim->GetComponent<RoundedSlab>()
                          ? nearRim->GetComponent<RoundedSlab>()->Size().z
                          : 0;
    span("Felt", 0);
    span("RimLeft", 2 * rim);
    span("RimRight", 2 * rim);
    place("RimNear", nearZ - rim / 2);
    place("RimFar", farZ + rim / 2);
}

// Starts the level that the player's data names, so GameLevel must be set before the call. The old
// level's timers and items have to be gone before the new ones are made.
void GamePlayCtrl::SpwanItem() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    BoxAdaptive();
    if (data.loadConigDataMrg) data.loadConigDataMrg->SaveLevelData("");

    // What the level that is left still had under way ends here: its waves and settling, and
    // its stars, which would otherwise count in this level or start its time bonus.
    RemoveTimers();
    if (LevelScreen* screen = BoardLinks::FindLevelScreen()) screen->EndStarFlights();
    // The level before has gone, and the biggest so far left the heap with its size in holes;
    // without this the game's memory creeps up with each bigger level and never comes down.
    ReturnFreeMemory();

    if (data.PlatformCtrl) data.PlatformCtrl->isFlying = false;
    data.playStartNumber = 0;
    data.LeveGetStar = 0;
    data.eliminating = false;
    data.gameSuccese = false;
    // Only the grid sets this again, so the guide in SpwanfiniLogic can appear only on a level
    // laid out as a grid.
    FistSpwan = nullptr;
    // Must come before any new item is made: the event names no kind, so it would take the new
    // items as well.
    DestryAllItem();
    if (data.PlatformCtrl) data.PlatformCtrl->Init();
    if (!data.timeUtile) data.timeUtile.emplace();
    data.timeUtile->SetStartTime(KeyName::LevelPlaytime, 0);
    // The floor was switched off some time after the last level had settled and is needed again to
    // catch the new items.
    if (ItemPlan) ItemPlan->SetActive(true);

    const int level = data.GameLevel();
    if (level >= 2) {
        spwanNumber = 0;
        // Has to run before the draw, because it also chooses the theme in content, whose model
        // count limits the numbers drawn.
        const int kinds = ItemTypeNumber();
        ItemType = FilterData::Intance().GetDataList(kinds, ModelCount(content));
        if (ItemPlan) ItemPlan->SetActive(true);
        if (Engine::IsRunning()) Physics::Instance().SetGravity(kGravity);
        SpwanItemInvoke();
    } else {
        ItemType = {1, 2, 3};
        const std::string theme(PlayerDataManger::THEME_DEFAULT);
        for (std::size_t i = 0; i < ItemType.size(); ++i) {
            for (int j = 0; j < kWaves; ++j) {
                const Ref<Node> holder = MakeItem(theme, ItemType[i], ScaleNumber);
                if (!holder) continue;
                // The grid items grow from nothing to full size in half a second.
                holder->SetLocalScale(Vec3(0));
                Tweens::Scale(holder, 1.F, kGrowSeconds);
                // j runs along x and i along z: the first item stands at (-2, -4, 2), its
                // neighbour at (0, -4, 2), and the next kind's row starts at (-2, -4, 0).
                const Vec3 at{-kGridPitch + kGridPitch * static_cast<float>(j), kGridHeight,
                              kGridPitch - kGridPitch * static_cast<float>(i)};
                holder->SetLocalPosition(at);
                // Remembered so that the guide can point at this item once the grid has settled.
                if (i == 0 && j == 0) FistSpwan = holder;
                LogInfo("Pos:{},{},{}", at.x, at.y, at.z);
                holder->SetLocalRotation(FromEuler(RandomTurn()));
                AddBody(*holder, Freeze::All);
                holder->GetComponent<PointCtrl>()->findItem();
            }
        }
        // False picks the grid's own delay and leaves out the layer event, which these items do
        // not need as they were never put on the dropping layer.
        spwanFinish(false);
    }
    if (level > kBannerLevel - 1 && !data.IsRemoveAdsUser) RadirAza::ShowBannerAds("PlayGame");
}

// Chooses the number of kinds and, as a side effect, the theme in content. The level's own record
// goes before the configured defaults.
int GamePlayCtrl::ItemTypeNumber() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    content = PlayerDataManger::THEME_DEFAULT;
    int kinds = 0;
    if (const LevelData* record = data.GetLevelData(data.GameLevel())) {
        // The upper end of the integer range is left out, hence the + 1: a record with 5 and 8
        // gives 5, 6, 7 or 8.
        kinds = Random::Range(record->minProps, record->maxProds + 1);
        content =
            record->model.empty() ? std::string(PlayerDataManger::THEME_DEFAULT) : record->model;
        Log::Info("zpv min:" + std::to_string(record->minProps) +
                  " max:" + std::to_string(record->maxProds + 1));
    } else if (data.LevelConfigDTO) {
        kinds = Random::Range(data.LevelConfigDTO->defaultMinProps,
                              data.LevelConfigDTO->defaultMaxProps + 1);
    }
    const int models = ModelCount(content);
    // A theme that is too small is swapped as a whole: if 14 kinds are wanted and the theme has 10
    // models, the default theme is used, and if that has 12 the level gets 12 kinds.
    if (models == 0 || models < kinds) content = PlayerDataManger::THEME_DEFAULT;
    // More kinds than the theme has models cannot be drawn.
    return std::min(kinds, ModelCount(content));
}

// Puts a model into a new holder under SpwanPoint, without position or body, which the caller
// adds. Null means that the spawn point or a template is missing, and both callers then skip the
// item.
Ref<Node> GamePlayCtrl::MakeItem(const std::string& theme, int kind, float modelScale) {
    if (!SpwanPoint) return nullptr;
    const std::string path = "ItemPrefab/" + theme + "/Item_" + std::to_string(kind);
    // A reference into the cache, so the load below fills the entry and later items of the same
    // theme and kind reuse the template.
    std::shared_ptr<Template>& model = AllItemList[path];
    if (!model) model = Resources::Load<Template>(path);
    if (!ItemPoint) ItemPoint = Resources::Load<Template>(kHolderPath);
    if (!model || !ItemPoint) return nullptr;

    const Ref<Node> holder = ItemPoint->Instantiate(SpwanPoint);
    holder->SetTag("Item");
    // The name is the item's kind for the rest of the board: hints, removal by kind and the pose
    // in the row all go by it, so items of one kind must share it.
    holder->SetName("Item_" + std::to_string(kind));
    const Ref<Node> instance = model->Instantiate(holder);
    // Only x is read, so the template's root is taken to be scaled evenly: 0.8 there with a
    // modelScale of 1.5 gives 1.2 on every axis.
    const float scale = model->Root().LocalScale().x;
    // PointCtrl::FindItem looks the model up by exactly this name.
    instance->SetName("Item");
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalScale(Vec3(scale * modelScale));
    if (const Ref<Collider> collider = instance->GetComponent<Collider>()) {
        collider->SetMaterial(kItemMaterial);
    }
    return holder;
}

// Each call makes one item of each drawn kind and arms the timer for the next call, so a kind ends
// up on the board kWaves times. The call after the last wave makes nothing and starts the
// settling.
void GamePlayCtrl::SpwanItemInvoke() {
    ++spwanNumber;
    if (spwanNumber > kWaves) {
        spwanNumber = 0;
        spwanFinish(true);
        return;
    }
    for (const int kind : ItemType) {
        const Ref<Node> holder = MakeItem(content, kind, 1);
        if (!holder) continue;
        Vec3 at = ItemSpwanArea
                      ? ItemSpwanArea->LocalToWorld({Random::Range(-kWaveSpread, kWaveSpread), 0,
                                                     Random::Range(-kWaveSpread, kWaveSpread)})
                      : Vec3(0);
        // Later waves start higher, above those already dropped: wave 1 is raised by 0 or 1 units,
        // wave 2 by 1 or 2.
        at.y += static_cast<float>(Random::Range(spwanNumber - 1, spwanNumber + 1));
        holder->SetPosition(at);
        holder->SetLocalRotation(FromEuler(RandomTurn()));
        AddBody(*holder, Freeze::None);
        const Ref<PointCtrl> behaviour = holder->GetComponent<PointCtrl>();
        // The items stay on the dropping layer until OnSettleTimer sends SetLayer, which makes
        // them pickable.
        behaviour->SetMaskItemLayer();
        behaviour->findItem();
    }
    m_waveTimer = AddOneShot(kWaveMilliseconds, {this, &GamePlayCtrl::OnWaveTimer});
}

void GamePlayCtrl::OnWaveTimer(int sequence) {
    if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
    // Cleared before the next wave is made, since SpwanItemInvoke stores the number of the
    // following timer here.
    m_waveTimer = 0;
    SpwanItemInvoke();
}

void GamePlayCtrl::spwanFinish(bool NotNeedTime) {
    // The timer's handler receives only a sequence number, so the kind of start is kept in a
    // member until it fires.
    m_settleAfterWaves = NotNeedTime;
    m_settleTimer = AddOneShot(NotNeedTime ? kSettleMilliseconds : kGridSettleMilliseconds,
                               {this, &GamePlayCtrl::OnSettleTimer});
}

void GamePlayCtrl::OnSettleTimer(int sequence) {
    if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
    m_settleTimer = 0;
    // Goes out before the closing steps, so that dropped items have left the dropping layer by the
    // time the unlock check is announced.
    if (m_settleAfterWaves) EventDispatcher::Dispatch(KeyName::SetLayer);
    SpwanfiniLogic();
}

void GamePlayCtrl::SpwanfiniLogic() {
    Log::Info("道具生成结束");
    // The floor stays on for a while after settling and is then switched off by its own timer,
    // which a new level cancels.
    m_floorTimer = AddOneShot(kFloorOffMilliseconds, {this, &GamePlayCtrl::OnFloorOffTimer});
    if (ItemSpwanPoint) ItemSpwanPoint->SetActive(true);
    EventDispatcher::Dispatch(KeyName::UnlockItemCheck);
    // The guide is shown only while its preference is 0 and the first grid item is known.
    if (Prefs::GetInt(kGuideKey) != 0 || !FistSpwan) return;
    const Ref<Camera> camera = Camera::Main();
    LevelScreen* screen = BoardLinks::FindLevelScreen();
    if (camera && screen)
        screen->GuideMaskeFT(true, camera->WorldToScreenPoint(FistSpwan->Position()));
}

void GamePlayCtrl::OnFloorOffTimer(int sequence) {
    if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
    m_floorTimer = 0;
    if (ItemPlan) ItemPlan->SetActive(false);
}

void GamePlayCtrl::RemoveTimers() {
    RemoveTimer(m_waveTimer);
    RemoveTimer(m_settleTimer);
    RemoveTimer(m_floorTimer);
    // A level left in the middle of its waves would otherwise pass its wave count on to the next
    // one.
    spwanNumber = 0;
}

// A null text leaves the label as it is and moves only the bar.
void GamePlayCtrl::SetComboText(float progress, const char* text) {
    if (text && comboText) {
        if (const Ref<Label> label = comboText->GetComponent<Label>()) label->SetText(text);
    }
    // The fill slides in from the left: progress 0 puts it at x = -3.11, 0.5 at -1.555 and 1 at 0.
    if (comboProgress) comboProgress->SetAnchoredPosition({progress * 3.11F - 3.11F, 0});
}

int GamePlayCtrl::GetLevelItemNum() {
    int count = 0;
    if (SpwanPoint) {
        // Walked in place: the in-level clock counts the items every second.
        for (int i = 0; i < SpwanPoint->ChildCount(); ++i) {
            // A node marked for destruction can still be a child, so it is left out; otherwise the
            // last items removed would hold back the win.
            count += SpwanPoint->Child(i).IsDoomed() ? 0 : 1;
        }
    }
    PlayerDataManger::Instance().levelItemNum = count;
    return count;
}

// Either declares the win or runs checkFinish, never both. checkFinish also runs when the board is
// empty but no row exists.
void GamePlayCtrl::Result(Action checkFinish) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.gameSuccese = false;
    if (GetLevelItemNum() == 0 && data.PlatformCtrl) {
        data.PlatformCtrl->GameSucces();
        return;
    }
    checkFinish();
}

void GamePlayCtrl::CleanAllItem() {
    // Sent without a name, which each holder's DestroySelf takes as meant for itself, whether it
    // lies loose or in the row.
    EventDispatcher::Dispatch(KeyName::DestroySelf);
}

void GamePlayCtrl::DestryAllItem() {
    CleanAllItem();
}

void GamePlayCtrl::NextLevel() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The level is raised first because SpwanItem and LevelTime both go by it; the time is sent
    // once the new level has been started.
    data.GameLevel(data.GameLevel() + 1);
    SpwanItem();
    EventDispatcher::Dispatch(KeyName::GetAddTime, data.LevelTime());
}

void GamePlayCtrl::LastLevel() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    const int level = data.GameLevel();
    // Level 1 has none before it, so the call does nothing there, not even a restart. From level 2
    // it leads back to the fixed grid.
    if (level < 2) return;
    data.GameLevel(level - 1);
    SpwanItem();
    EventDispatcher::Dispatch(KeyName::GetAddTime, data.LevelTime());
}

}  // namespace plume
