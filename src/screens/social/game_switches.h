#pragma once

#include <cstdint>
#include <string_view>

namespace plume {

class SpriteImage;

/// The player's three switches of sound effects, music and vibration, as the settings and the
/// pause popup show and flip them. Each is stored as 0 (on) or 1 (off); anything but 0 reads as
/// off. Main thread only.
enum class GameSwitch { Sound, Music, Vibration };

bool IsSwitchOn(GameSwitch which);

/// Turns the switch over and stores it. Sound effects follow from the next sound; music that
/// plays fades to its new volume at once.
void FlipSwitch(GameSwitch which);

/// The icon of the switch in `kSwitchAtlas`, such as "sound_on".
std::string_view SwitchSprite(GameSwitch which, bool on);
inline constexpr std::string_view kSwitchAtlas = "Atlas/UI";
/// Shows the switch's icon as the switch stands now.
void ShowSwitch(GameSwitch which, SpriteImage& image);

/// A short buzz of the device, unless the player has switched vibration off. The one way the
/// game vibrates.
void VibrateIfOn(std::int64_t milliseconds);

}  // namespace plume
