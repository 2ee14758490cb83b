/*
 * Carries a tapped item from the tray to a merge, a full row or the end of the level. `ItemFly`
 * gets a slot from `GetPoint`, which enters the item in the placed list before it moves; on
 * landing, `ChackEliminate` adds it to the landed list and looks for three in a run. A triple
 * leaves the landed list at once but the placed list only when its merge ends, and `CloseUp` then
 * moves up the rest. Short timers check for a full row and a finished level. Landings and slides
 * also call `TipsDo`, so a running hint sends its items one after another.
 */
#include "gameplay/board/slot_row.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/event_payload.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/loss_banner.h"
#include "gameplay/board/slot_pose.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// Seconds of a flight's turn and scale.
constexpr float kFlightSeconds = PointCtrl::kMoveSeconds;

CTimerManager* Timers() {
    return CTimerManager::HasInstance() ? CTimerManager::Instance() : nullptr;
}

// Both 0 and -1 mean that no timer is set. The number is zeroed even when there is no manager, so
// that a stale one is not removed later.
void RemoveTimer(int& sequence) {
    if (CTimerManager* timers = Timers(); timers && sequence > 0) timers->RemoveTimer(sequence);
    sequence = 0;
}

// Gives 0 when there is no timer manager; the handler then does not run, and `RemoveTimer` ignores
// the number.
int AddOneShot(int milliseconds, CTimer::OnTimeUpHandler handler) {
    CTimerManager* timers = Timers();
    return timers ? timers->AddTimer(milliseconds, 1, std::move(handler)) : 0;
}

// A node marked for destruction can still be referenced from the lists, so a null check alone is
// not enough.
bool Alive(const Ref<PointCtrl>& item) {
    return item && !item->GetNode().IsDoomed();
}

/// Freezes all but the vertical motion: how an item lies in its slot.
constexpr Freeze kInSlot = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;

}  // namespace

PlatformCtrl::PlatformCtrl() : m_checkFinished(this, [this] { isGameOver = false; }) {
    Log::Info("平台操作相关初始化");
    EventDispatcher::AddMessageListener(KeyName::DestroySelf,
                                        {this, &PlatformCtrl::OnKindDestroyed});
}

PlatformCtrl::~PlatformCtrl() {
    // The delegate has to name the same object and method as the one added in the constructor, or
    // the listener would stay behind and be called on a destroyed row.
    EventDispatcher::RemoveMessageListener(KeyName::DestroySelf,
                                           {this, &PlatformCtrl::OnKindDestroyed});
    RemoveTimers();
}

void PlatformCtrl::RemoveTimers() {
    for (int& sequence : m_followUpTimers) RemoveTimer(sequence);
    m_followUpTimers.clear();
    RemoveTimer(m_resyncTimer);
    RemoveTimer(m_undoTimer);
    // `RemoveTimer` leaves 0 behind, while this field rests at -1, so it is set again afterwards.
    if (checkOutOfBoxTimer > 0) RemoveTimer(checkOutOfBoxTimer);
    checkOutOfBoxTimer = -1;
}

void PlatformCtrl::Init() {
    // Timers go first, so that no check started in the old level runs against the emptied lists.
    RemoveTimers();
    // Found again at the level's first flight: the board may have been made anew meanwhile.
    AllFlyPoint.clear();
    AllPlaceGame.clear();
    AllGameOnPlace.clear();
    EliminateItems.clear();
    RetractNumber = 0;
    isGameOver = false;
    flushTimer = false;
    // Whatever an undo, a return-all or a hint had under way belongs to the level that is left.
    isRetracting = false;
    isRetractLock = false;
    m_undoing = nullptr;
    TipsNumber = 0;
    PlayerDataManger::Instance().TipsGo.clear();
    EventDispatcher::Dispatch(KeyName::IsCanRetract, false);
}

bool PlatformCtrl::IsLanded(const PointCtrl& item) const {
    // Compares the object, not the name, since several items of one kind can be in the row.
    return std::any_of(AllGameOnPlace.begin(), AllGameOnPlace.end(),
                       [&](const Ref<PointCtrl>& landed) { return landed.Get() == &item; });
}

bool PlatformCtrl::IsMerging(const std::string& name) const {
    return std::find(EliminateItems.begin(), EliminateItems.end(), name) != EliminateItems.end();
}

void PlatformCtrl::GetAllFlyPoint() {
    AllFlyPoint.clear();
    const Ref<Node> container = GamePlayCtrl::Intance().Container;
    const Ref<Node> platform = container ? container->Find("Platform") : nullptr;
    if (!platform) return;
    // The order in which the visit meets the "point" nodes becomes the slot order: the first one
    // found is slot 0. With no container or platform the list stays empty and `GetPoint` refuses.
    platform->VisitTree([&](Node& node) {
        if (node.Name() == "point" && &node != platform.Get()) AllFlyPoint.emplace_back(node);
    });
}

bool PlatformCtrl::ItemFly(const Ref<Node>& Item) {
    if (isRetracting) {
        WriteLog(Severity::Message, "正在飞入，不可以触发");
        return false;
    }
    const Ref<PointCtrl> pointCtrl =
        Item && !Item->IsDoomed() ? Item->GetComponent<PointCtrl>() : nullptr;
    // A hint may name an item that a tap has sent meanwhile, or that has gone.
    if (!pointCtrl || pointCtrl->hadUse) return false;
    AudioManager::Instance().PlayTones(AudioTones::item_click, 1, 1, false);
    if (AllFlyPoint.empty() && GamePlayCtrl::Intance().Container) GetAllFlyPoint();

    // From here on the item is in the placed list and those behind it are already moving, so the
    // flight has to follow.
    const Ref<Node> slot = GetPoint(*pointCtrl);
    if (!slot) {
        Item->SetLocalScale(Vec3(1));
        // A refusal may come from the landed list having drifted from the placed one, so a resync
        // is asked for.
        flushAllGameOnPlace();
        return false;
    }
    isFlying = true;
    // Set before the flight starts, so that a second tap or a hint cannot send the same item
    // twice.
    pointCtrl->hadUse = true;
    const Ref<RigidBody> body = pointCtrl->GetRigid();
    if (body) body->SetFrozen(Freeze::All);
    if (const Ref<Collider> collider = pointCtrl->GetItemMeshCollider())
        collider->SetEnabled(false);
    Log::Info("需要飞入的物体的名字是：" + Item->Name());

    PlatformItemScale& pose = PlatformItemScale::Instance();
    if (const Ref<Node> model = pointCtrl->FindItem()) {
        Tweens::Rotate(model, FromEuler(pose.GetItemRotate(Item->Name())), kFlightSeconds);
    }
    // Must come before the new scale tween, which it would otherwise end as well. The model's turn
    // is a tween on another node.
    Tweens::Kill(Item);
    Tweens::Scale(Item, pose.GetItemScale(Item->Name()), kFlightSeconds);

    const Action settle{pointCtrl, [pointCtrl] {
                            if (const Ref<RigidBody> held = pointCtrl->GetRigid()) {
                                held->SetFrozen(kInSlot);
                            }
                            if (const Ref<Collider> collider = pointCtrl->GetItemMeshCollider()) {
                                collider->SetEnabled(true);
                            }
                        }};
    const Action land{pointCtrl, [this, pointCtrl] {
                          // Sent before the check for a triple: a merge sends its own value, which
                          // has to be the last one heard. If the triple was all that had landed,
                          // undo ends up disabled.
                          EventDispatcher::Dispatch(KeyName::IsCanRetract, true);
                          ChackEliminate(*pointCtrl);
                      }};
    pointCtrl->MoveToPosition(slot->Position(), settle, true, 0, land);
    return true;
}

// Items of a kind stay side by side because a newcomer goes right behind its own. With A A B C
// placed, another A gets index 2: the row becomes A A A B C, B and C move to points 3 and 4, and
// point 2 is returned.
Ref<Node> PlatformCtrl::GetPoint(PointCtrl& Item) {
    if (AllFlyPoint.empty()) return nullptr;
    const int placed = static_cast<int>(AllPlaceGame.size());
    // Seven in either list refuses the item. Placed items count while still flying, so quick taps
    // cannot claim more than seven places.
    if (placed >= kSlotCount || static_cast<int>(AllGameOnPlace.size()) >= kSlotCount) {
        return nullptr;
    }
    const int slots = static_cast<int>(AllFlyPoint.size());
    const auto take = [&](int index) -> Ref<Node> {
        return index < slots ? AllFlyPoint[static_cast<std::size_t>(index)] : nullptr;
    };
    const std::string& kind = Item.GetNode().Name();
    const auto first =
        std::find_if(AllPlaceGame.begin(), AllPlaceGame.end(),
                     [&](const Ref<PointCtrl>& p) { return p && p->GetNode().Name() == kind; });
    if (first == AllPlaceGame.end()) {
        AllPlaceGame.emplace_back(Item);
        return take(placed);
    }
    auto after = first;
    while (after != AllPlaceGame.end() && *after && (*after)->GetNode().Name() == kind) ++after;
    if (after == AllPlaceGame.end()) {
        AllPlaceGame.emplace_back(Item);
        return take(placed);
    }
    // Taken before the insert, which makes the iterator `after` invalid.
    const int index = static_cast<int>(after - AllPlaceGame.begin());
    AllPlaceGame.insert(after, Ref<PointCtrl>(Item));
    // Has to follow the insert, because it reads each item's new index from the list.
    InsertMovePoint(index);
    return take(index);
}

void PlatformCtrl::InsertMovePoint(int insertNumber) {
    // Starts one past the newcomer, whose own flight is started by `ItemFly`. The moves carry no
    // callbacks, so a shifted item is not landed a second time.
    for (int i = insertNumber + 1;
         i < static_cast<int>(AllPlaceGame.size()) && i < static_cast<int>(AllFlyPoint.size());
         ++i) {
        const Ref<PointCtrl>& item = AllPlaceGame[static_cast<std::size_t>(i)];
        if (Alive(item)) {
            item->MoveToPosition(AllFlyPoint[static_cast<std::size_t>(i)]->Position(), {}, false, 0,
                                 {});
        }
    }
}

void PlatformCtrl::flushAllGameOnPlace() {
    // Equal lengths are taken to mean that the lists agree. While a resync is pending, further
    // refusals add no timer, so several taps within 300 ms lead to one pass.
    if (AllGameOnPlace.size() == AllPlaceGame.size() || flushTimer) return;
    flushTimer = true;
    m_resyncTimer = AddOneShot(kResyncDelay, {this, &PlatformCtrl::OnResyncTimer});
}

void PlatformCtrl::OnResyncTimer(int sequence) {
    if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
    m_resyncTimer = 0;
    flushTimer = false;
    // Only what has landed and lives counts as landed, once each, in row order: a copy of the
    // placed list would count flying and merging items too.
    std::vector<Ref<PointCtrl>> landed;
    // `IsLanded` still looks at the old list here, so this pass can drop or reorder landed items
    // but cannot land one that is flying.
    for (const Ref<PointCtrl>& item : AllPlaceGame) {
        if (!Alive(item) || !IsLanded(*item) || IsMerging(item->GetNode().Name())) continue;
        if (std::find(landed.begin(), landed.end(), item) == landed.end()) landed.push_back(item);
    }
    AllGameOnPlace = std::move(landed);
}

void PlatformCtrl::ChackEliminate(PointCtrl& pointCtrl) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    GamePlayCtrl& board = GamePlayCtrl::Intance();
    // An undo may have taken the item back while it flew: its flight ends, but it lands nowhere.
    const bool placed = std::any_of(AllPlaceGame.begin(), AllPlaceGame.end(),
                                    [&](const Ref<PointCtrl>& p) { return p.Get() == &pointCtrl; });
    if (!placed || m_undoing.Get() == &pointCtrl) {
        isFlying = false;
        return;
    }
    if (!IsLanded(pointCtrl)) AllGameOnPlace.emplace_back(pointCtrl);
    // The loop below does not run for a single item, so the flag is lowered here for that case.
    if (AllPlaceGame.size() == 1 && board.GetLevelItemNum() <= kEliminateNumber) {
        data.eliminating = false;
    }

    if (!AllPlaceGame.empty()) {
        std::size_t runStart = 0;
        int runLength = 1;
        // With A B B B and the last B just landed: i = 1 differs from A and restarts the run at 1,
        // i = 2 makes it two long, i = 3 makes it three, and the items at 1, 2 and 3 merge. An
        // item that has not landed also restarts the run, so a B still in flight holds the merge
        // back until a later landing.
        for (std::size_t i = 1; i < AllPlaceGame.size(); ++i) {
            const Ref<PointCtrl>& current = AllPlaceGame[i];
            const Ref<PointCtrl>& start = AllPlaceGame[runStart];
            if (Alive(current) && Alive(start) &&
                current->GetNode().Name() == start->GetNode().Name() && IsLanded(*current)) {
                ++runLength;
                if (runLength == kEliminateNumber) {
                    EliminateItem(*AllPlaceGame[runStart], *AllPlaceGame[i - 1], *current);
                    break;
                }
            } else {
                runStart = i;
                runLength = 1;
            }
            if (i + 1 == AllPlaceGame.size() && board.GetLevelItemNum() <= kEliminateNumber) {
                data.eliminating = false;
            }
        }
    }
    isFlying = false;

    // A seventh landing that completes a triple has just lost three landed items, so four remain
    // and no timer starts. Only the item that landed last may start the check.
    if (AllGameOnPlace.size() == kSlotCount && AllGameOnPlace.back().Get() == &pointCtrl) {
        if (checkOutOfBoxTimer > 0) RemoveTimer(checkOutOfBoxTimer);
        checkOutOfBoxTimer = AddOneShot(kRowFullDelay, {this, &PlatformCtrl::OnRowFullTimer});
    }
    // Comes after `isFlying` is lowered, since a hint that sends its next item raises it again.
    TipsDo();
}

void PlatformCtrl::OnRowFullTimer(int sequence) {
    if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
    // Another landing may have put a newer timer in the field; its number must be kept so that it
    // can still be removed.
    if (checkOutOfBoxTimer == sequence) checkOutOfBoxTimer = -1;
    CheckOutOfBox();
}

void PlatformCtrl::EliminateItem(PointCtrl& firstGo, PointCtrl& centerGo, PointCtrl& lasterGo) {
    const std::string kind = centerGo.GetNode().Name();
    EliminateItems.push_back(kind);
    // These references keep the three items alive until the merge callback has run, whatever
    // happens to the lists meanwhile.
    const std::vector<Ref<PointCtrl>> triple{Ref<PointCtrl>(firstGo), Ref<PointCtrl>(centerGo),
                                             Ref<PointCtrl>(lasterGo)};
    for (const Ref<PointCtrl>& item : triple) {
        std::erase(AllGameOnPlace, item);
        if (const Ref<Collider> collider = item->GetItemMeshCollider()) collider->SetEnabled(false);
    }
    EventDispatcher::Dispatch(KeyName::IsCanRetract, !AllGameOnPlace.empty());

    const Vec3 centre = centerGo.GetNode().Position();
    const Action merged{this, [this, triple] {
                            Vec3 at{0};
                            // The position is read before the nodes are destroyed below; it tells
                            // the listeners of `AddStart` where on the screen the triple merged.
                            if (triple[1]) at = triple[1]->GetNode().Position();
                            for (const Ref<PointCtrl>& item : triple) {
                                std::erase(AllPlaceGame, item);
                                std::erase(AllGameOnPlace, item);
                                if (Alive(item)) item->GetNode().Destroy();
                            }
                            Vec3 screen{0};
                            if (const Ref<Camera> camera = Camera::Main()) {
                                screen = camera->WorldToScreenPoint(at);
                            }
                            EventDispatcher::Dispatch(KeyName::AddStart, screen);
                            // `CloseUp` would have nothing to move and so no arrival to report,
                            // which is why the flag and the hint are dealt with here.
                            if (AllPlaceGame.empty()) {
                                EventDispatcher::Dispatch(KeyName::IsCanRetract, false);
                                isFlying = false;
                                TipsDo();
                                return;
                            }
                            CloseUp();
                        }};
    // The middle item stays where it is and the outer two move to it. Only the last one carries
    // the callback, so the merge is finished once.
    firstGo.EliminateMoveToPosition(centre, {}, false, kMergeSpeed, {});
    lasterGo.EliminateMoveToPosition(centre, merged, false, kMergeSpeed, {});

    // The number is kept so that `Init` and the destructor can cancel the checks of a merge under
    // way.
    m_followUpTimers.push_back(AddOneShot(
        kFollowUpDelay, {this, [this, kind](int sequence) {
                             if (CTimerManager* timers = Timers()) timers->RemoveTimer(sequence);
                             std::erase(m_followUpTimers, sequence);
                             if (const auto found =
                                     std::find(EliminateItems.begin(), EliminateItems.end(), kind);
                                 found != EliminateItems.end()) {
                                 // Takes out one entry only, as the name may be listed once for
                                 // each merging triple of that kind. It has to go before
                                 // `CheckOutOfBox`, which does nothing while a name is listed.
                                 EliminateItems.erase(found);
                             }
                             CheckOutOfBox();
                             CheckGameIsOver();
                         }}));
}

void PlatformCtrl::CloseUp() {
    std::size_t slot = 0;
    // Walks a copy, so that a change to the placed list during a move cannot break the loop.
    // `slot` advances only for items that are moved: if the first entry is doomed, the second goes
    // to point 0.
    for (const Ref<PointCtrl>& item : std::vector<Ref<PointCtrl>>(AllPlaceGame)) {
        // The item of an undo is on its way to the box and no longer holds a slot.
        if (!Alive(item) || item == m_undoing) continue;
        if (slot >= AllFlyPoint.size()) break;
        const Action arrived{this, [this] {
                                 isFlying = false;
                                 TipsDo();
                             }};
        item->EliminateMoveToPosition(AllFlyPoint[slot]->Position(), arrived, false, kSlideSpeed,
                                      {});
        ++slot;
    }
}

void PlatformCtrl::CheckOutOfBox() {
    // A merge under way is about to free three places, so a row that looks full then is no loss.
    if (AllPlaceGame.size() < kSlotCount || AllGameOnPlace.size() < kSlotCount ||
        !EliminateItems.empty()) {
        return;
    }
    isGameOver = true;
    // With a form open the row is still marked as over, which blocks undo and the end check, but
    // the banner is not shown.
    if (PlayerDataManger::Instance().hadUIOpen) return;
    if (LossBanner* banner = BoardLinks::OpenLossBanner()) banner->ShowTitleType(0, {});
}

bool PlatformCtrl::BannerCheckOutOfBox() const {
    // Unlike `CheckOutOfBox`, this looks at the counts alone and leaves out merging triples and
    // open forms.
    return AllPlaceGame.size() >= kSlotCount && AllGameOnPlace.size() > kSlotCount - 1;
}

void PlatformCtrl::CheckGameIsOver() {
    // The flag also works as a latch: it stays up while `Result` works, so repeated requests do
    // not overlap, and `m_checkFinished` lowers it.
    if (isGameOver) return;
    isGameOver = true;
    GamePlayCtrl::Intance().Result(m_checkFinished);
}

void PlatformCtrl::GameSucces() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Read once before the level is raised below, so that the report names the level just
    // finished. After level 5, the report says 5 and the stored level becomes 6.
    const int level = data.GameLevel();
    int seconds = 0;
    if (data.timeUtile) {
        seconds =
            data.timeUtile->GetHadGoTime(data.timeUtile->GetStartTime(KeyName::LevelPlaytime));
    }
    Log::Info("游戏成功==通关用时：" + std::to_string(seconds) +
              "--level:" + std::to_string(level));
    DirarOdidIze::DataAPI(APIstatEvent::level_playtime, std::to_string(seconds),
                          std::to_string(level), "success");
    data.gameSuccese = true;
    RadirAza::Pass20Level(level + 1);
    isFlying = false;
    if (LevelScreen* screen = BoardLinks::FindLevelScreen()) screen->StopTiming();
    data.GameLevel(level + 1);
    // The time bonus starts when the last star lands; with none in flight, as when the last kind
    // fell out of the world, it would never start.
    if (data.playStartNumber <= 0) EventDispatcher::Dispatch(KeyName::GetTimeLaveRewart);
}

void PlatformCtrl::GameFailure() {
    WriteLog(Severity::Message, "游戏失败");
    AllPlaceGame.clear();
    isFlying = false;
    if (CUIManager::HasInstance()) {
        CUIManager::Instance()->OpenForm(UIFormName::Canvas_Fail, false, true, false);
    }
}

void PlatformCtrl::OnKindDestroyed(const Notification& notification) {
    const std::optional<std::string> kind = TextOf(notification.Data);
    if (!kind) return;  // the whole board is being cleared
    const auto ofKind = [&](const Ref<PointCtrl>& item) {
        // Dead entries match too, so they are swept out along with the kind.
        return !Alive(item) || item->GetNode().Name() == *kind;
    };
    // Asked before the erasing, which would remove the evidence. When nothing in the row matched,
    // no item has to slide.
    const bool inRow = std::any_of(AllPlaceGame.begin(), AllPlaceGame.end(), ofKind);
    std::erase_if(AllPlaceGame, ofKind);
    std::erase_if(AllGameOnPlace, ofKind);
    std::erase(EliminateItems, *kind);
    std::erase_if(PlayerDataManger::Instance().TipsGo,
                  [&](const Ref<Node>& node) { return !node || node->Name() == *kind; });
    if (inRow) {
        isFlying = false;
        EventDispatcher::Dispatch(KeyName::IsCanRetract, !AllGameOnPlace.empty());
        CloseUp();
    }
    // Runs even if the row held none of the kind, since losing it from the tray alone can finish
    // the level.
    CheckGameIsOver();
}

}  // namespace plume
