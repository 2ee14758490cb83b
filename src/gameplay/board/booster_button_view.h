#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/player/unlock_type.h"

namespace plume {

class Fields;
class Label;
class Node;
class SpriteImage;
struct Notification;

/// The face of one booster button of the level: a lock with the level that opens the booster,
/// else the booster with the number held, or an add badge when none is left; the shuffle button
/// shows the day's free shuffle instead. It refreshes itself whenever a count is written, and
/// owns the rule of the free shuffle: at most one a calendar day, to a player who holds none.
/// The template sets `toolType`; the children "Add", "Text", "icon" and, on the shuffle, "Free"
/// are found at start.
class TouchDownItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether today's free shuffle waits to be used.
    static bool IsOutOfFree();
    /// Uses up the free shuffle.
    static void SetOutOfNoFree();
    /// Grants the day's free shuffle if it is due, then shows the shuffle.
    void SetOutOfIsFree();
    /// Shows the present state of the own booster.
    void TypeShow();

    UnlockType toolType = UnlockType::UnlockTips;
    Ref<Node> add;
    Ref<Node> free;
    Ref<Label> NumberText;
    Ref<SpriteImage> icon;

protected:
    void Started() override;
    void Destroyed() override;

private:
    void Tips_Revoke_OutOfOrder_Changer(const Notification& notification);
    void TipsTypeShow();
    void RevokeTypeShow();
    void FreezeTypeShow();
    void OutOfOrderShow();
    /// The face of a booster with its facts; `withFree` for the shuffle's badge.
    void ShowBooster(UnlockType type, int count, const char* sprite, bool withFree);
};

}  // namespace plume
