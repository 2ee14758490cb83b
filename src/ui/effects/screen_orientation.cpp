/*
 * Holds the one orientation value that all callers share; it changes only through the setter.
 */
#include "ui/effects/screen_orientation.h"

namespace plume {

namespace {

ScreenOrientation g_orientation = ScreenOrientation::Portrait;

}  // namespace

ScreenOrientation CurrentScreenOrientation() {
    return g_orientation;
}

void SetCurrentScreenOrientation(ScreenOrientation orientation) {
    g_orientation = orientation;
}

}  // namespace plume
