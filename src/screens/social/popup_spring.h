#pragma once

#include "engine/core/ref.h"

namespace plume {

class Node;

/// Seconds that a popup's panel takes to spring open.
inline constexpr float kPopupSpringSeconds = 0.32F;
/// The panel's scale as it starts to open.
inline constexpr float kPopupStartScale = 0.6F;

/// Springs the panel open from a smaller size, overshooting a little before it settles, as the
/// game's popups open. The panel's rectangle stays where it is, so taps land on it at once.
void SpringOpen(const Ref<Node>& panel);

}  // namespace plume
