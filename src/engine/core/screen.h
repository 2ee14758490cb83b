#pragma once

#include "engine/core/math.h"

/// The phone's screen, which keeps its size for the whole run. The window shows all of it, at
/// whatever size and pixel density the window has.
namespace plume::Screen {

IVec2 Size();
int Width();
int Height();
/// The part that no cut-out covers, in screen pixels.
Rect SafeArea();

}  // namespace plume::Screen
