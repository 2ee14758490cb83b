#pragma once

namespace plume {

/// What the loading state opens in debug builds, in this order: the log console, which records
/// the log from then on, hidden until the test menu shows it; then the overlay, whose button
/// opens the test menu. Each opens its form once, however often it is called.
namespace DebugForms {

void OpenLogConsole();
void OpenDebugOverlay();

}  // namespace DebugForms

}  // namespace plume
