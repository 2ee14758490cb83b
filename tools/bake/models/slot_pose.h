#pragma once

#include <string_view>

namespace plume::bake {

/// How the slot row shows a kind: the holder's scale there, and the angle about x at which its
/// model lies while the row spins it about y. The row's own table decides both; the baker fits
/// each model to them.
struct SlotPose {
    float scale = 0.5F;
    /// Degrees.
    float tiltX = 0;
};

SlotPose SlotPoseOf(std::string_view theme, int kind);

/// Units between two slot points of the row, and how much of that an item fills there.
inline constexpr float kSlotPitch = 0.8F;
inline constexpr float kSlotFill = 0.8F;
/// The size of an item on the board, in units across: about 110 to 150 pixels on the phone's
/// screen under the board's camera, which sees about 105 pixels a unit on the tray's floor.
inline constexpr float kSmallestOnBoard = 1.05F;
inline constexpr float kLargestOnBoard = 1.45F;

/// Units across on the board that make the item fill its slot, as far as the board allows.
float BoardSizeOf(const SlotPose& pose);

}  // namespace plume::bake
