#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace plume {

class Node;

/// What the board needs of the in-level screen, which a higher floor implements and the board
/// finds as `CUIManager::Instance()->GetForm<LevelScreen>(UIFormName::Canvas_Touch)`.
class LevelScreen {
public:
    virtual ~LevelScreen() = default;

    /// The anchors of the tray's near and far edges. Each is anchored at the lower left of the
    /// screen, so that its anchored position, in units of the 750-unit-wide canvas, is the screen
    /// point at which the tray's edge shows.
    virtual Ref<Node> DownArt() const = 0;
    virtual Ref<Node> UpArt() const = 0;
    /// Shows or hides the tutorial hand; a point other than zero, in screen pixels, moves it.
    virtual void GuideMaskeFT(bool isOpen, Vec3 rectPo) = 0;
    /// Stops the level's clock: the level is won.
    virtual void StopTiming() = 0;
    /// Ends the star flights still under way, without their landing steps: a new level starts,
    /// and stars of the one that was left must neither count nor start its time bonus.
    virtual void EndStarFlights() = 0;
};

}  // namespace plume
