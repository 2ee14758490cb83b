#pragma once

namespace plume {

/// Today's day of the year on the device's local calendar, 1 to 366, by the game's wall clock.
/// The daily limits of advertisements and offers start again whenever it differs from the day
/// that they stored.
int TodayOfYear();

}  // namespace plume
