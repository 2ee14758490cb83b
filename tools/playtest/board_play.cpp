#include "playtest/board_play.h"

#include <fmt/core.h>

#include "engine/canvas/screen_rect.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"
#include "playtest/board_choice.h"
#include "playtest/playtest_driver.h"

namespace plume {

namespace {

/// Frames that a tapped item takes at most to leave for the row: the tap's little bounce first.
constexpr int kTakeOffFrames = 12;
/// Frames from a take-off to the landing, at most; a real player's next tap follows it.
constexpr int kFlightFrames = 30;
constexpr double kTapGapMs = 100;
/// A look again at an item that was still moving.
constexpr double kSettleGapMs = 50;
/// How long a player waits for the heap to settle before pressing a booster, and how long for
/// anything at all to come within reach.
constexpr double kPatienceMs = 600;
constexpr double kNothingInReachMs = 6000;
/// No level is that long.
constexpr double kLongestLevelMs = 20 * 60 * 1000;

/// The board has nothing left: no item in the box, none in the row.
bool BoxIsEmpty() {
    const GamePlayCtrl* board = GamePlayCtrl::Existing();
    if (!board || !board->SpwanPoint) return false;
    for (const Ref<Node>& holder : board->SpwanPoint->Children()) {
        if (!holder->IsDoomed()) return false;
    }
    return true;
}

/// Whether the item has gone into the row or off the board.
bool HasLeft(const Ref<Node>& item) {
    if (!item || item->IsDoomed()) return true;
    const Ref<PointCtrl> behaviour = item->GetComponent<PointCtrl>();
    return !behaviour || behaviour->hadUse;
}

bool HasLanded(const Ref<Node>& item) {
    if (!item || item->IsDoomed()) return true;
    const Ref<PlatformCtrl> row = PlayerDataManger::Instance().PlatformCtrl;
    if (!row) return true;
    for (const Ref<PointCtrl>& landed : row->AllGameOnPlace) {
        if (landed && &landed->GetNode() == item.Get()) return true;
    }
    // A triple that it finished may have taken it out of the landed list already.
    return !row->isFlying;
}

/// Taps the item at its point and waits for it to take off; whether it did.
bool TapItem(PlaytestDriver& driver, const BoardItem& item) {
    driver.Tap(item.point);
    for (int frame = 0; frame < kTakeOffFrames && !HasLeft(item.node); ++frame) driver.Frame();
    return HasLeft(item.node);
}

/// Whether a form over the level holds the board: a popup, or the pause.
bool BoardIsHeld() {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    return data.hadUIOpen || data.pause_open;
}

/// Taps the child of the open form if it shows; whether it did.
bool TapShown(PlaytestDriver& driver, std::string_view path, std::string_view child) {
    if (!CUIManager::HasInstance()) return false;
    CUIForm* form = CUIManager::Instance()->GetUnClosedForm(path);
    if (!form || form->IsNeedClose()) return false;
    const Ref<Node> button = form->GetNode().Find(child);
    if (!button || !button->IsActive()) return false;
    driver.Tap(ScreenRect::Bounds(*button).Center());
    return true;
}

/// The button that takes a newly unlocked booster.
constexpr std::string_view kUnlockOk = "Bg/OkBtn";

/// The booster buttons of the in-level screen, in the order in which a stuck player tries
/// them, each with the count that it spends.
struct BoosterButton {
    std::string_view child;
    int (PlayerDataManger::*count)() const;
};
constexpr BoosterButton kBoosters[] = {
    {"Bg/Bottom/Hint", &PlayerDataManger::TipsNumber},
    {"Bg/Bottom/Return", &PlayerDataManger::RevokeNumber},
    {"Bg/Bottom/Random", &PlayerDataManger::OutOfOrderNumber},
};

/// Presses the first booster that the player owns and whose button shows; whether one was.
bool PressBooster(PlaytestDriver& driver) {
    if (!CUIManager::HasInstance()) return false;
    CUIForm* screen = CUIManager::Instance()->GetUnClosedForm(UIFormName::Canvas_Touch);
    if (!screen || screen->IsNeedClose()) return false;
    PlayerDataManger& data = PlayerDataManger::Instance();
    for (const BoosterButton& booster : kBoosters) {
        if ((data.*booster.count)() <= 0) continue;
        const Ref<Node> button = screen->GetNode().Find(booster.child);
        if (!button || !button->IsActive()) continue;
        const int before = (data.*booster.count)();
        driver.Tap(ScreenRect::Bounds(*button).Center());
        driver.RunFor(kPatienceMs);
        if ((data.*booster.count)() < before) return true;
    }
    return false;
}

}  // namespace

bool IsFormOpen(std::string_view path) {
    if (!CUIManager::HasInstance()) return false;
    const CUIForm* form = CUIManager::Instance()->GetUnClosedForm(path);
    return form && !form->IsNeedClose();
}

std::string LossReason() {
    if (IsFormOpen(UIFormName::Canvas_OutOfBox)) return "the row filled up";
    if (IsFormOpen(UIFormName::Canvas_TimeUp)) return "the time ran out";
    const Ref<PlatformCtrl> row = PlayerDataManger::Instance().PlatformCtrl;
    const bool rowFull = row && row->BannerCheckOutOfBox();
    if (row && row->isGameOver && rowFull) return "the row filled up";
    if (IsFormOpen(UIFormName::Canvas_Banners)) {
        return rowFull ? "the row filled up" : "the time ran out";
    }
    return {};
}

PickOutcome PickKind(PlaytestDriver& driver, int kind) {
    const std::optional<BoardView> board = ReadBoard();
    if (!board) throw CommandError("no level is on the board");
    const std::vector<const BoardItem*> reachable = board->Reachable(kind);
    if (reachable.empty()) {
        throw CommandError(fmt::format("no free item of kind {} can be reached", kind));
    }
    const BoardItem& item = *reachable.front();
    PickOutcome outcome{item.point};
    outcome.sent = TapItem(driver, item);
    return outcome;
}

WinOutcome WinLevel(PlaytestDriver& driver) {
    const std::optional<BoardView> first = ReadBoard();
    if (!first || (first->items.empty() && first->row.empty())) {
        throw CommandError("no level is being played");
    }
    const double start = Time::GameTime();
    const auto since = [](double moment) { return (Time::GameTime() - moment) * 1000; };
    WinOutcome outcome;
    double idleSince = start;
    bool waited = false;
    while (!BoxIsEmpty()) {
        if (const std::string loss = LossReason(); !loss.empty()) {
            throw CommandError(fmt::format("lost after {} taps: {}", outcome.taps, loss));
        }
        if (since(start) > kLongestLevelMs) {
            throw CommandError(fmt::format("not won after {} taps", outcome.taps));
        }
        // A booster that the level unlocks is offered first; a player takes it and plays on.
        if (TapShown(driver, UIFormName::Canvas_UnlockItem, kUnlockOk)) {
            driver.RunFor(kPatienceMs);
            continue;
        }
        if (BoardIsHeld()) {
            driver.Frame();
            continue;
        }
        const std::optional<BoardView> board = ReadBoard();
        if (!board) throw CommandError("the level left the board");
        std::optional<int> kind = ChooseKind(*board);
        if (!kind) {
            // The row may still be busy and the heap moving: a player waits a moment, then
            // reaches for a booster, and only then takes what is left.
            const bool rowBusy = static_cast<int>(board->row.size()) >= kRowSlots ||
                                 board->merging > 0 ||
                                 board->landed < static_cast<int>(board->row.size());
            if (rowBusy || !waited) {
                driver.RunFor(kPatienceMs / 2);
                waited = !rowBusy;
                continue;
            }
            if (board->ReachableByKind().empty()) {
                // The heap is still falling, or everything left lies buried.
                if (since(idleSince) > kNothingInReachMs) {
                    throw CommandError(fmt::format("nothing within reach after {} taps, {} left",
                                                   outcome.taps, board->items.size()));
                }
                driver.RunFor(kPatienceMs / 2);
                continue;
            }
            if (PressBooster(driver)) {
                ++outcome.boosters;
                waited = false;
                idleSince = Time::GameTime();
                continue;
            }
            kind = ForcedKind(*board);
        }
        const BoardItem& item = *board->Reachable(*kind).front();
        if (!item.resting && since(idleSince) < kPatienceMs) {
            // It is still sliding: a player waits for it rather than tap what slides in instead.
            driver.RunFor(kSettleGapMs);
            continue;
        }
        ++outcome.taps;
        if (TapItem(driver, item)) {
            for (int frame = 0; frame < kFlightFrames && !HasLanded(item.node); ++frame) {
                driver.Frame();
            }
            driver.RunFor(kTapGapMs);
        }
        waited = false;
        idleSince = Time::GameTime();
    }
    outcome.milliseconds = since(start);
    return outcome;
}

}  // namespace plume
