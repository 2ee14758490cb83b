/*
 * Reads, flips and draws the player's three switches, whose values live in `PlayerDataManger`.
 * Reads go through `Stored` and writes through `Store`, so the 0-for-on encoding stays inside this
 * code and callers see a bool. No copy of a value is kept here, so each call sees what is stored
 * at that moment.
 */
#include "screens/social/game_switches.h"

#include "engine/canvas/sprite_image.h"
#include "platform/host/ads_bridge.h"
#include "resources/audio/audio_manager.h"
#include "resources/sprites/sprite_lookup.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;

int Stored(GameSwitch which) {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    switch (which) {
        case GameSwitch::Sound:
            return data.SoundOnOff();
        case GameSwitch::Music:
            return data.MusicOnOff();
        case GameSwitch::Vibration:
            return data.DongOnOff();
    }
    // Reached only by a value outside the three enumerators; it then reads as off.
    return kOff;
}

void Store(GameSwitch which, int value) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    switch (which) {
        case GameSwitch::Sound:
            data.SoundOnOff(value);
            break;
        case GameSwitch::Music:
            data.MusicOnOff(value);
            break;
        case GameSwitch::Vibration:
            data.DongOnOff(value);
            break;
    }
}

}  // namespace

bool IsSwitchOn(GameSwitch which) {
    return Stored(which) == kOn;
}

void FlipSwitch(GameSwitch which) {
    // The new state is worked out before the write. A stored 0 gives `on` = false, so 1 is stored
    // and, for music, the volume goes to 0; a stored 1 turns back to 0 and volume 1.
    const bool on = !IsSwitchOn(which);
    Store(which, on ? kOn : kOff);
    if (which == GameSwitch::Music) AudioManager::Instance().ChangVolumeBGM(on ? 1.F : 0.F);
}

std::string_view SwitchSprite(GameSwitch which, bool on) {
    switch (which) {
        case GameSwitch::Sound:
            return on ? "sound_on" : "sound_off";
        case GameSwitch::Music:
            return on ? "music_on" : "music_off";
        case GameSwitch::Vibration:
            return on ? "vibration_on" : "vibration_off";
    }
    return {};
}

void ShowSwitch(GameSwitch which, SpriteImage& image) {
    image.SetSprite(
        ResManager::Instance().ResSprite(SwitchSprite(which, IsSwitchOn(which)), kSwitchAtlas));
}

void VibrateIfOn(std::int64_t milliseconds) {
    if (IsSwitchOn(GameSwitch::Vibration)) RadirAza::Vibrate(milliseconds);
}

}  // namespace plume
