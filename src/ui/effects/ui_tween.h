#pragma once

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace plume {

class Label;
class SpriteImage;

/// A gain on a currency counter: up to ten copies of its icon burst out over the upper half
/// around it within about a second, each flies back into the icon and vanishes, and then the
/// number counts up from the old value to the new one in 0.6 s.
namespace UITween {

/// The most copies of the icon that one gain shows.
inline constexpr int kMostCopies = 10;
/// The radius of the half-disc that the copies burst into, in canvas units.
inline constexpr float kBurstRadius = 100;
/// A copy's way out, its way back in, and the count-up, in seconds.
inline constexpr float kBurstSeconds = 0.3F;
inline constexpr float kReturnSeconds = 0.4F;
inline constexpr float kCountSeconds = 0.6F;

/// Plays the gain on the framework component when the number grows; otherwise does nothing.
void AddDiamond(Ref<SpriteImage> imgDiamond, Ref<Label> DiamondNumText, int oldNum, int newNum);

/// The gain as a routine, for the caller to run. The copies live beside the icon, under its
/// parent; the text is the count-up's tween id. The callback, if any, is called as the count-up
/// starts, and the routine ends then.
Routine DoAddDiamondTween(Ref<SpriteImage> uiIcon, Ref<Label> uiText, int oldNum, int newNum,
                          Action callback = {});

}  // namespace UITween

}  // namespace plume
