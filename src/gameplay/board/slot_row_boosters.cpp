// The boosters' side of the slot row: the hint, the undo and the return-all.

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/analytics_bridge.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// The undo drops its item this far around the board's middle, in whole units: -1 or 0.
constexpr int kUndoSpreadMin = -1;
// The end is not drawn itself, so 1 cannot come up.
constexpr int kUndoSpreadEnd = 1;
/// The return-all spreads its items wider: -2 to 1.
constexpr int kReturnSpreadMin = -2;
constexpr int kReturnSpreadEnd = 2;

// x and z are drawn separately, so the undo has 4 possible points and the return-all 16. The
// height is that of the spawn point; without one, the points lie around the origin.
Vec3 DropPointAround(int min, int end) {
    const Ref<Node> board = GamePlayCtrl::Intance().SpwanPoint;
    const Vec3 middle = board ? board->Position() : Vec3(0);
    return middle + Vec3(static_cast<float>(Random::Range(min, end)), 0,
                         static_cast<float>(Random::Range(min, end)));
}

/// The item is back under physics, free to be tapped again.
void Release(PointCtrl& item) {
    if (const Ref<RigidBody> body = item.GetRigid()) body->SetFrozen(Freeze::None);
    if (const Ref<Collider> collider = item.GetItemMeshCollider()) collider->SetEnabled(true);
    // `ItemFly` and the hint turn down an item while this is set.
    item.hadUse = false;
}

}  // namespace

bool PlatformCtrl::OnPlaceObjSame() const {
    // Any other count gives true at once. For six, sorting brings equal names together: A B C D E
    // A becomes A A B C D E, and the neighbouring pair is found.
    if (AllPlaceGame.size() != kSlotCount - 1) return true;
    std::vector<std::string> names;
    for (const Ref<PointCtrl>& item : AllPlaceGame) {
        if (item) names.push_back(item->GetNode().Name());
    }
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

bool PlatformCtrl::Tips() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // A hint cannot help while items go back to the box, and must not take a merging kind.
    if (isRetracting) return false;
    std::string kind;
    if (AllPlaceGame.empty()) {
        data.AllScrencGo.clear();
        // Listeners fill `AllScrencGo` during this call, so it is cleared before and read straight
        // after.
        EventDispatcher::Dispatch(KeyName::AllScrencGo);
        std::erase_if(data.AllScrencGo, [](const Ref<Node>& node) { return !node; });
        if (data.AllScrencGo.empty()) return false;
        const int index = Random::Range(0, static_cast<int>(data.AllScrencGo.size()));
        kind = data.AllScrencGo[static_cast<std::size_t>(index)]->Name();
    } else {
        std::vector<std::string> candidates;
        // The first two neighbours of one kind win, as they need only one more item: in A B B the
        // hint goes for B. Without such a pair, one of the collected kinds is drawn at random.
        // Kinds that are merging are left out of both.
        for (std::size_t i = 0; i < AllPlaceGame.size(); ++i) {
            const Ref<PointCtrl>& item = AllPlaceGame[i];
            if (!item || IsMerging(item->GetNode().Name())) continue;
            candidates.push_back(item->GetNode().Name());
            if (i + 1 < AllPlaceGame.size() && AllPlaceGame[i + 1] &&
                AllPlaceGame[i + 1]->GetNode().Name() == item->GetNode().Name()) {
                kind = item->GetNode().Name();
                break;
            }
        }
        if (!kind.empty()) {
            Log::Error("有相同的物体");
        } else {
            Log::Error("没有相同的物体");
            if (candidates.empty()) return false;
            kind = candidates[static_cast<std::size_t>(
                Random::Range(0, static_cast<int>(candidates.size())))];
        }
    }
    // The old list and its position go before listeners add the items of the new kind, or the hint
    // would start partway through.
    data.TipsGo.clear();
    TipsNumber = 0;
    EventDispatcher::Dispatch(KeyName::TipsAddGo, kind);
    return TipsDo();
}

bool PlatformCtrl::TipsDo() {
    std::vector<Ref<Node>>& hinted = PlayerDataManger::Instance().TipsGo;
    if (hinted.empty()) return false;
    while (TipsNumber < static_cast<int>(hinted.size())) {
        const Ref<Node> item = hinted[static_cast<std::size_t>(TipsNumber)];
        // Moved on before the flight, so that the call made at the next landing carries on with
        // the following item. With three hinted items of which the second was tapped already, the
        // first call sends item 0, the next passes over 1 and sends 2, and the one after that
        // clears the list.
        ++TipsNumber;
        // An item that a tap has sent already, or that has gone, is passed over.
        const Ref<PointCtrl> holder =
            item && !item->IsDoomed() ? item->GetComponent<PointCtrl>() : nullptr;
        if (!holder || holder->hadUse) continue;
        if (ItemFly(item)) return true;
        // Refused: the row is busy or full; the hint ends here.
        break;
    }
    hinted.clear();
    TipsNumber = 0;
    return false;
}

void PlatformCtrl::RetractOneItem() {
    if (isRetracting || AllPlaceGame.empty() || isGameOver || isRetractLock) return;
    const Ref<PointCtrl> item = AllPlaceGame.back();
    // The item is still in the list here, so "more than one" tells whether something will be left
    // to undo afterwards.
    EventDispatcher::Dispatch(KeyName::IsCanRetract, AllPlaceGame.size() > 1);
    // Leaves before any flag is set or an undo is spent, as a merging item can no longer be taken
    // back.
    if (!item || IsMerging(item->GetNode().Name())) return;
    isRetracting = true;
    isRetractLock = true;
    // Set before the move: `CloseUp` then gives the item no slot, and `ChackEliminate` does not
    // land it if its first flight ends now.
    m_undoing = item;

    PlayerDataManger& data = PlayerDataManger::Instance();
    DirarOdidIze::DataAPI(APIstatEvent::click_tool_back, std::to_string(data.GameLevel()));
    data.RevokeNumber(data.RevokeNumber() - 1);

    const Vec3 target = DropPointAround(kUndoSpreadMin, kUndoSpreadEnd);
    if (const Ref<RigidBody> body = item->GetRigid()) body->SetFrozen(Freeze::Position);
    if (const Ref<Collider> collider = item->GetItemMeshCollider()) collider->SetEnabled(false);
    item->MoveToPosition(target, {this, &PlatformCtrl::FinishUndo}, false, 0, {});
    if (CTimerManager::HasInstance()) {
        // Runs from the undo's start and does not wait for `FinishUndo`. The number is kept so
        // that `Init` can cancel the release when the level is left.
        m_undoTimer = CTimerManager::Instance()->AddTimer(
            kUndoReleaseDelay, 1, {item, [this, item](int sequence) {
                                       CTimerManager::Instance()->RemoveTimer(sequence);
                                       m_undoTimer = 0;
                                       Release(*item);
                                   }});
    }
}

void PlatformCtrl::FinishUndo() {
    // `Init` may have emptied this while the item was moving; then there is nothing to take out of
    // the row, and just the flags are lowered.
    const Ref<PointCtrl> item = m_undoing;
    m_undoing = nullptr;
    if (item) {
        item->GetNode().SetLocalScale(Vec3(1));
        item->StopRotion(true);
        std::erase(AllGameOnPlace, item);
        // The item itself leaves, wherever a triple that merged meanwhile has left it.
        std::erase(AllPlaceGame, item);
    }
    std::string row;
    for (const Ref<PointCtrl>& placed : AllPlaceGame) {
        if (placed) row += placed->GetNode().Name() + " ";
    }
    Log::Info("后--平台上摆放的道具：" + row);
    isRetracting = false;
    isRetractLock = false;
}

void PlatformCtrl::RetractItem() {
    ++RetractNumber;
    // The placed list keeps its length during a return-all, and the counter walks it from 1. With
    // two items, the first call sends index 0, the second index 1, and the third finds 3 > 2 and
    // ends the run; `Init` then empties the row and sets the counter back to 0.
    if (RetractNumber > static_cast<int>(AllPlaceGame.size())) {
        isRetracting = false;
        isFlying = false;
        Init();
        PlayerDataManger::Instance().isStopTime = false;
        return;
    }
    const Ref<PointCtrl> item = AllPlaceGame[static_cast<std::size_t>(RetractNumber - 1)];
    if (!item) {
        // An empty entry has no flight whose end could call for the next item, so the step is made
        // directly.
        RetractItem();
        return;
    }
    const Action arrived{item, [this, item] {
                             item->GetNode().SetLocalScale(Vec3(1));
                             Release(*item);
                             item->StopRotion(true);
                             // Each arrival starts the next item, so they go back one at a time.
                             RetractItem();
                         }};
    item->MoveToPosition(DropPointAround(kReturnSpreadMin, kReturnSpreadEnd), arrived, false, 0,
                         {});
}

void PlatformCtrl::RetractAllItem() {
    // Raised before the first step, so that taps, hints and a single undo are refused until the
    // last item is back. With an empty row the first step lowers it again at once.
    isRetracting = true;
    RetractItem();
}

}  // namespace plume
