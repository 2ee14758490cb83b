#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace plume {

class Node;
class PointCtrl;
struct Notification;

/// The slot row: seven places on the platform in front of the tray into which tapped items fly.
/// It places an item right after the items of its kind, or at the end; shifts those behind it;
/// merges three of a kind side by side and slides the rest to the left; reports each triple; and
/// finds the two ends of a level that the row decides, a full row and an empty board. The
/// boosters' side of the row (hint, undo, return-all) is here too.
///
/// One for the run, made by the level builder and reached through `PlayerDataManger`. Its
/// lists hold each item once: the placed list in row order (index i owns slot point i), the
/// landed list those placed items whose flight has ended and whose triple is not merging.
/// Main thread only.
class PlatformCtrl final : public Object {
public:
    /// Items of one kind that make a triple.
    static constexpr int kEliminateNumber = 3;
    static constexpr int kSlotCount = 7;
    /// Units a second of the merge and of the slide that closes the row up.
    static constexpr float kMergeSpeed = 10;
    static constexpr float kSlideSpeed = 18;
    /// Milliseconds from a seventh landing to the row-full check, and from a triple's start to
    /// its follow-up checks.
    static constexpr int kRowFullDelay = 100;
    static constexpr int kFollowUpDelay = 300;
    static constexpr int kResyncDelay = 300;
    /// Milliseconds after an undo's start at which the item falls back into the box.
    static constexpr int kUndoReleaseDelay = 100;

    PlatformCtrl();
    ~PlatformCtrl() override;

    /// Empties the row for a new level or after a return-all, and ends whatever the row or a
    /// booster still had under way.
    void Init();

    /// Sends the item to the row. False when it does not fly: refused during an undo or a
    /// return-all, already placed or gone, or no slot free.
    bool ItemFly(const Ref<Node>& Item);
    /// Decides the item's slot, inserting it into the placed list and shifting the items behind;
    /// none when no slot is free.
    Ref<Node> GetPoint(PointCtrl& Item);
    void GetAllFlyPoint();
    void InsertMovePoint(int insertNumber);
    void flushAllGameOnPlace();
    /// A flight has ended: lands the item and looks for a triple.
    void ChackEliminate(PointCtrl& pointCtrl);
    void EliminateItem(PointCtrl& firstGo, PointCtrl& centerGo, PointCtrl& lasterGo);
    void CheckOutOfBox();
    /// Whether the row is full: seven placed and more than six landed.
    bool BannerCheckOutOfBox() const;
    void CheckGameIsOver();
    void GameSucces();
    void GameFailure();

    // The boosters.

    /// False only for six placed items of six kinds, which no hint can help.
    bool OnPlaceObjSame() const;
    /// Starts a hint; true if an item was sent, and only then is a hint to be spent.
    bool Tips();
    /// Sends the next item of the running hint; true if one was sent.
    bool TipsDo();
    /// Takes the last item of the row back into the box.
    void RetractOneItem();
    /// Takes the next item of the row back, after the caller has set `isRetracting`.
    void RetractItem();
    void RetractAllItem();

    std::vector<Ref<Node>> AllFlyPoint;
    std::vector<Ref<PointCtrl>> AllPlaceGame;
    std::vector<Ref<PointCtrl>> AllGameOnPlace;
    /// Holder names of the triples that are merging.
    std::vector<std::string> EliminateItems;
    const int EliminateNumber = kEliminateNumber;
    bool isFlying = false;
    bool flushTimer = false;
    int checkOutOfBoxTimer = -1;
    bool isGameOver = false;
    int RetractNumber = 0;
    int TipsNumber = 0;
    bool isRetracting = false;
    bool isRetractLock = false;

private:
    bool IsLanded(const PointCtrl& item) const;
    bool IsMerging(const std::string& name) const;
    /// Takes a kind that has left the board out of the lists and closes the row up.
    void OnKindDestroyed(const Notification& notification);
    /// Slides each placed item but the one being undone to its slot.
    void CloseUp();
    void OnRowFullTimer(int sequence);
    void OnResyncTimer(int sequence);
    void RemoveTimers();
    void FinishUndo();

    /// Lets the end check run again. Made once: the in-level clock asks for the check every second.
    Action m_checkFinished;
    std::vector<int> m_followUpTimers;
    int m_resyncTimer = 0;
    int m_undoTimer = 0;
    /// The item that an undo is taking back, which the row no longer counts as its own.
    Ref<PointCtrl> m_undoing;
};

}  // namespace plume
