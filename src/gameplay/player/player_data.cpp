/*
 * Reads and writes the player's numbers straight in the preferences, with no copy in memory.
 * Setters store first and then announce the change: by an event for coins, total stars and
 * boosters, by a call to `strengthMgr` for lives, and by both for unlimited time. Listeners can
 * therefore read the new value back through the getters. The level, the chest's stars and the
 * sound settings are stored without notice.
 */
#include "gameplay/player/player_data.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/player/config_loader.h"

namespace plume {

namespace {

/// The booster kinds that `Tips_Revoke_OutOfOrder_Changer` carries.
enum BoosterKind : int { kHint = 1, kUndo = 2, kFreeze = 3, kShuffle = 4 };

// The event carries the booster's kind and not its number, so a listener has to read the number
// from the store, which must be written first.
void StoreBoosters(std::string_view key, int value, BoosterKind kind) {
    Prefs::SetInt(key, value);
    EventDispatcher::Dispatch(KeyName::Tips_Revoke_OutOfOrder_Changer, static_cast<int>(kind));
}

}  // namespace

PlayerDataManger& PlayerDataManger::Instance() {
    static PlayerDataManger instance;
    return instance;
}

PlayerDataManger::PlayerDataManger() = default;
PlayerDataManger::~PlayerDataManger() = default;

// A stored 0 means no level yet and is replaced by 1 in the store, so this getter can write.
int PlayerDataManger::GameLevel() const {
    if (Prefs::GetInt(KeyName::gameLevel) == 0) Prefs::SetInt(KeyName::gameLevel, 1);
    return Prefs::GetInt(KeyName::gameLevel);
}
void PlayerDataManger::GameLevel(int value) {
    Prefs::SetInt(KeyName::gameLevel, value);
}

int PlayerDataManger::GameGold() const {
    return Prefs::GetInt(KeyName::GoldNumber);
}
void PlayerDataManger::GameGold(int value) {
    Prefs::SetInt(KeyName::GoldNumber, value);
    EventDispatcher::Dispatch(KeyName::AddGoldeChanger);
}

int PlayerDataManger::Star() const {
    return Prefs::GetInt(KeyName::StarNumber);
}
void PlayerDataManger::Star(int value) {
    Prefs::SetInt(KeyName::StarNumber, value);
    EventDispatcher::Dispatch(KeyName::StarChanger);
}

int PlayerDataManger::TaskStar() const {
    return Prefs::GetInt(KeyName::TaskStarNum);
}
void PlayerDataManger::TaskStar(int value) {
    Prefs::SetInt(KeyName::TaskStarNum, value);
}

int PlayerDataManger::SoundOnOff() const {
    return Prefs::GetInt(KeyName::SoundOnOff);
}
void PlayerDataManger::SoundOnOff(int value) {
    Prefs::SetInt(KeyName::SoundOnOff, value);
}
int PlayerDataManger::MusicOnOff() const {
    return Prefs::GetInt(KeyName::MusicOnOff);
}
void PlayerDataManger::MusicOnOff(int value) {
    Prefs::SetInt(KeyName::MusicOnOff, value);
}
int PlayerDataManger::DongOnOff() const {
    return Prefs::GetInt(KeyName::DongOnOff);
}
void PlayerDataManger::DongOnOff(int value) {
    Prefs::SetInt(KeyName::DongOnOff, value);
}

int PlayerDataManger::TipsNumber() const {
    return Prefs::GetInt(KeyName::TipsNumber);
}
void PlayerDataManger::TipsNumber(int value) {
    StoreBoosters(KeyName::TipsNumber, value, kHint);
}
int PlayerDataManger::RevokeNumber() const {
    return Prefs::GetInt(KeyName::RevokeNumber);
}
void PlayerDataManger::RevokeNumber(int value) {
    StoreBoosters(KeyName::RevokeNumber, value, kUndo);
}
int PlayerDataManger::FreezeNumber() const {
    return Prefs::GetInt(KeyName::FreezeNumber);
}
void PlayerDataManger::FreezeNumber(int value) {
    StoreBoosters(KeyName::FreezeNumber, value, kFreeze);
}
int PlayerDataManger::OutOfOrderNumber() const {
    return Prefs::GetInt(KeyName::OutOfOrderNumber);
}
void PlayerDataManger::OutOfOrderNumber(int value) {
    StoreBoosters(KeyName::OutOfOrderNumber, value, kShuffle);
}

int PlayerDataManger::Strength() const {
    return Prefs::GetInt(KeyName::Strength);
}
// Lives do not go below 0: taking one from 0 asks for -1 and stores 0. The callback gets the
// stored number. Without a `strengthMgr` the number is kept but no regeneration begins.
void PlayerDataManger::Strength(int value) {
    const int lives = std::max(value, 0);
    Prefs::SetInt(KeyName::Strength, lives);
    if (strengthMgr) strengthMgr->StrengthValueChange(lives);
}

int PlayerDataManger::IllimitedAllTime() const {
    return Prefs::GetInt(KeyName::Illimited_All_Time);
}
// `value` is the whole length of the period in seconds, not what remains of it.
void PlayerDataManger::IllimitedAllTime(int value) {
    Prefs::SetInt(KeyName::Illimited_All_Time, value);
    // Ending a period stores 0 quietly; going on would start a new period of no length.
    if (value <= 0) return;
    // Comes before the event, so that its listeners find the timed state already stored.
    if (strengthMgr) strengthMgr->IllimitedAllTimeChange();
    EventDispatcher::Dispatch(KeyName::ToIllimitedTime);
}

}  // namespace plume
