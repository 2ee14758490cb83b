/*
 * Gives an item its scale and rotation for the slot row by holder name, and runs the one spin that
 * row items share. The scale table is filled at the first lookup in the default theme. The first
 * callback to join starts an endless tween, whose steps store the angle in `rotateY` and pass it
 * on to the joined callbacks. `GetItemRotate` reads the same field, so an item that arrives late
 * starts at the angle the others have.
 */
#include "gameplay/board/slot_pose.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// Kinds of "default" whose models stay upright in the row.
constexpr std::array kUprightKinds{31, 43, 45, 48,  56,  58,  79,  81, 88,
                                   91, 93, 94, 128, 141, 160, 170, 174};
/// Kinds from this number on stay upright too.
constexpr int kFirstUprightRange = 200;

/// The stored values, of which the row uses the value less `kScaleReduction`.
constexpr float kScaleReduction = 0.2F;
constexpr float kDefaultSlotScale = 0.5F;
constexpr float kOtherThemeSlotScale = 0.55F;
constexpr float kTippedDegrees = -90;

// Stored 0.9, 0.8, 0.7 and 0.6 come out as 0.7, 0.6, 0.5 and 0.4 in the row. The array length must
// match the number of entries: a spare place would be filled with {0, 0} and add "Item_0" at -0.2.
constexpr std::array<std::pair<int, float>, 51> kStoredScales{{
    {166, 0.9F}, {173, 0.9F}, {9, 0.8F},   {18, 0.8F},  {19, 0.8F},  {20, 0.8F},  {24, 0.8F},
    {28, 0.8F},  {29, 0.8F},  {35, 0.8F},  {40, 0.8F},  {65, 0.8F},  {68, 0.8F},  {83, 0.8F},
    {89, 0.8F},  {90, 0.8F},  {103, 0.8F}, {118, 0.8F}, {124, 0.8F}, {136, 0.8F}, {137, 0.8F},
    {145, 0.8F}, {155, 0.8F}, {162, 0.8F}, {168, 0.8F}, {171, 0.8F}, {172, 0.8F}, {177, 0.8F},
    {178, 0.8F}, {179, 0.8F}, {182, 0.8F}, {183, 0.8F}, {185, 0.8F}, {188, 0.8F}, {191, 0.8F},
    {193, 0.8F}, {199, 0.8F}, {33, 0.7F},  {47, 0.7F},  {52, 0.7F},  {54, 0.7F},  {60, 0.7F},
    {63, 0.7F},  {98, 0.7F},  {105, 0.7F}, {106, 0.7F}, {135, 0.7F}, {154, 0.7F}, {167, 0.7F},
    {148, 0.6F}, {189, 0.6F},
}};

bool IsDefaultTheme(std::string_view theme) {
    return theme.empty() || theme == PlayerDataManger::THEME_DEFAULT;
}

/// The kind of a holder name; 0 when the name is not "Item_" and digits.
int KindOf(std::string_view keyName) {
    constexpr std::string_view kPrefix = "Item_";
    if (!keyName.starts_with(kPrefix)) return 0;
    keyName.remove_prefix(kPrefix.size());
    int kind = 0;
    const auto [end, error] =
        std::from_chars(keyName.data(), keyName.data() + keyName.size(), kind);
    // Digits must reach the end of the name: "Item_12a" stops at the "a" and gives 0, as do a bare
    // "Item_" and a number too large for int.
    return error == std::errc() && end == keyName.data() + keyName.size() ? kind : 0;
}

}  // namespace

void PlatformItemScale::AddScaleToD() {
    for (const auto& [kind, stored] : kStoredScales) {
        ItemScale.emplace("Item_" + std::to_string(kind), stored);
    }
}

float PlatformItemScale::GetItemScale(std::string_view keyName) {
    if (!IsDefaultTheme(GamePlayCtrl::Intance().content)) return kOtherThemeSlotScale;
    if (ItemScale.empty()) AddScaleToD();
    const auto found = ItemScale.find(keyName);
    return found == ItemScale.end() ? kDefaultSlotScale : found->second - kScaleReduction;
}

Vec3 PlatformItemScale::GetItemRotate(std::string_view keyName) const {
    if (!IsDefaultTheme(GamePlayCtrl::Intance().content)) return Vec3(0);
    const int kind = KindOf(keyName);
    const bool upright =
        kind >= kFirstUprightRange ||
        std::find(kUprightKinds.begin(), kUprightKinds.end(), kind) != kUprightKinds.end();
    return {upright ? 0 : kTippedDegrees, rotateY, 0};
}

void PlatformItemScale::Rotate(RotateCallback rotateAction) {
    // A tween that has ended by itself takes its callbacks with it. The list is cleared before the
    // newcomer is added, so that the newcomer stays.
    if (m_hasTween && !_tweenerRotate.IsActive()) {
        _tweenerRotate.Kill();
        m_hasTween = false;
        rotateValues.clear();
    }
    rotateValues.push_back(std::move(rotateAction));
    if (m_hasTween) return;
    m_hasTween = true;
    // Incremental loops carry the angle on from 180 to 360 and beyond; starting each loop from the
    // same angle would make the items jump back.
    _tweenerRotate = Tweens::Value(rotateY, rotateY + kSpinDegrees, kSpinSeconds,
                                   {this, &PlatformItemScale::Step})
                         .SetEase(Ease::Linear)
                         .SetLoops(kLoopForever, LoopKind::Incremental);
}

void PlatformItemScale::StopRotate(const RotateCallback& rotateAction, bool isFinish) {
    const auto found = std::find(rotateValues.begin(), rotateValues.end(), rotateAction);
    if (found != rotateValues.end()) rotateValues.erase(found);
    // If the last callback leaves without `isFinish`, the tween runs on with nobody listening and
    // `rotateY` keeps growing; the next `Rotate` then joins it instead of starting another.
    if (!rotateValues.empty() || !isFinish) return;
    rotateY = 0;
    _tweenerRotate.Kill();
    m_hasTween = false;
}

void PlatformItemScale::Step(float angle) {
    rotateY = angle;
    // A callback may make an item leave the spin.
    const std::vector<RotateCallback> callbacks = rotateValues;
    for (const RotateCallback& callback : callbacks) callback(angle);
}

}  // namespace plume
