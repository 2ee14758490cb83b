/*
 * Works out how an item is shown in the slot row and, from that, how large it should be on the
 * board. SlotPoseOf looks the kind up in two tables that count only for the default theme;
 * BoardSizeOf then needs nothing but the scale of that pose.
 */
#include "bake/models/slot_pose.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plume::bake {

namespace {

/// Kinds of "default" whose models stay upright in the row; the others lie tipped by 90 degrees.
constexpr std::array kUprightKinds{31, 43, 45, 48,  56,  58,  79,  81, 88,
                                   91, 93, 94, 128, 141, 160, 170, 174};

/// The row's scales of "default" kinds other than 0.5.
constexpr std::array<std::pair<int, float>, 51> kScales{{
    {166, 0.7F}, {173, 0.7F}, {9, 0.6F},   {18, 0.6F},  {19, 0.6F},  {20, 0.6F},  {24, 0.6F},
    {28, 0.6F},  {29, 0.6F},  {35, 0.6F},  {40, 0.6F},  {65, 0.6F},  {68, 0.6F},  {83, 0.6F},
    {89, 0.6F},  {90, 0.6F},  {103, 0.6F}, {118, 0.6F}, {124, 0.6F}, {136, 0.6F}, {137, 0.6F},
    {145, 0.6F}, {155, 0.6F}, {162, 0.6F}, {168, 0.6F}, {171, 0.6F}, {172, 0.6F}, {177, 0.6F},
    {178, 0.6F}, {179, 0.6F}, {182, 0.6F}, {183, 0.6F}, {185, 0.6F}, {188, 0.6F}, {191, 0.6F},
    {193, 0.6F}, {199, 0.6F}, {33, 0.5F},  {47, 0.5F},  {52, 0.5F},  {54, 0.5F},  {60, 0.5F},
    {63, 0.5F},  {98, 0.5F},  {105, 0.5F}, {106, 0.5F}, {135, 0.5F}, {154, 0.5F}, {167, 0.5F},
    {148, 0.4F}, {189, 0.4F},
}};

}  // namespace

// An empty theme counts as "default". Kind 148 gets scale 0.4 and a tilt of -90; kinds from 200 up
// stay upright without being listed.
SlotPose SlotPoseOf(std::string_view theme, int kind) {
    if (!theme.empty() && theme != "default") return {0.55F, 0};
    SlotPose pose;
    for (const auto& [number, scale] : kScales) {
        if (number == kind) pose.scale = scale;
    }
    const bool upright = kind >= 200 || std::find(kUprightKinds.begin(), kUprightKinds.end(),
                                                  kind) != kUprightKinds.end();
    pose.tiltX = upright ? 0 : -90;
    return pose;
}

// The scale must not be zero. Scale 0.5 gives 0.64 / 0.5 = 1.28, while 0.4 gives 1.6 and is held
// to 1.45.
float BoardSizeOf(const SlotPose& pose) {
    return std::clamp(kSlotPitch * kSlotFill / pose.scale, kSmallestOnBoard, kLargestOnBoard);
}

}  // namespace plume::bake
