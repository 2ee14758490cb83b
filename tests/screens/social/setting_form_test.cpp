// The settings popup, tapped as a finger would: each switch stored, shown and applied to the
// sounds, the music and the vibration, and the two links handed to the host.

#include "screens/social/setting_form.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "screens/social/social_world.h"

namespace plume::test {
namespace {

// Reaches the popup through the form manager on each call and keeps no pointer to it, so the
// helpers go on working after a test closes and reopens the form.
class SettingsWorld : public SocialWorld {
public:
    SettingFormCtrl& Open() {
        Forms().OpenForm(UIFormName::Canvas_SettingForm, false, true, false);
        Frame();
        return *Forms().GetForm<SettingFormCtrl>(UIFormName::Canvas_SettingForm);
    }
    // The form must be open: GetForm() gives null for a closed one, and the result is used
    // unchecked.
    Node& At(std::string_view path) const {
        return *Forms().GetForm(UIFormName::Canvas_SettingForm)->GetNode().Require(path);
    }
    std::string Sprite(std::string_view path) const {
        const auto& sprite = At(path).GetComponent<SpriteImage>()->GetSprite();
        return sprite ? sprite->name : std::string("none");
    }
    /// The volume of the click that the last tap played.
    float ClickVolume() const {
        return AudioManager::Instance().SourceOf(AudioTones::button_click)->Volume();
    }
    // Taking the calls empties the host's record, so each result covers only what happened since
    // the last one. Calls() also drops the calls of other methods on the way.
    std::vector<std::string> Statistics() {
        std::vector<std::string> names;
        for (const HostCall& call : Calls("statEvent")) {
            names.push_back(std::get<std::string>(call.arguments[0]));
        }
        return names;
    }
};

TEST(Settings, TheSoundSwitchClicksWithTheStateBeforeTheTap) {
    SettingsWorld world;
    world.Open();
    EXPECT_EQ(world.Sprite("Bg/SoundBtn"), "sound_on") << "a missing entry reads as on";
    // Throws away whatever opening the form recorded, so that the next check sees the tap alone.
    world.Statistics();

    world.Tap(world.At("Bg/SoundBtn"));
    EXPECT_EQ(Prefs::GetInt(KeyName::SoundOnOff), 1);
    EXPECT_EQ(world.Sprite("Bg/SoundBtn"), "sound_off");
    // The click is played before the new state takes effect, so each tap on this switch sounds as
    // the old state says. The preference counts the other way round from its name: 1 is off, 0 is
    // on.
    EXPECT_EQ(world.ClickVolume(), 1) << "turning sounds off is heard";
    EXPECT_EQ(world.Statistics(), std::vector<std::string>{"click_setting_sound_off"});

    // Every sound from now on is silent, this button's own click too.
    AudioManager::Instance().PlayTones(AudioTones::star_match);
    EXPECT_EQ(AudioManager::Instance().SourceOf(AudioTones::star_match)->Volume(), 0);
    world.Tap(world.At("Bg/MusicBtn"));
    EXPECT_EQ(world.ClickVolume(), 0);

    world.Tap(world.At("Bg/SoundBtn"));
    EXPECT_EQ(Prefs::GetInt(KeyName::SoundOnOff), 0);
    EXPECT_EQ(world.Sprite("Bg/SoundBtn"), "sound_on");
    EXPECT_EQ(world.ClickVolume(), 0) << "turning sounds on clicks while still off";
    // Covers both taps since the last look: neither turning the music off nor turning the sounds
    // on reports an event.
    EXPECT_TRUE(world.Statistics().empty());
}

TEST(Settings, TheMusicSwitchFadesTheMusicThatPlays) {
    SettingsWorld world;
    world.Open();
    AudioManager& audio = AudioManager::Instance();
    // Gives the fade a known start, so that reaching 0 and coming back to 1 are both real changes.
    audio.source_1->SetVolume(1);

    world.Tap(world.At("Bg/MusicBtn"));
    EXPECT_EQ(Prefs::GetInt(KeyName::MusicOnOff), 1);
    EXPECT_EQ(world.Sprite("Bg/MusicBtn"), "music_off");
    // The volume is read only after 70 frames because the switch fades the music and does not cut
    // it at once.
    world.Frames(70);
    EXPECT_EQ(audio.source_1->Volume(), 0);

    world.Tap(world.At("Bg/MusicBtn"));
    EXPECT_EQ(Prefs::GetInt(KeyName::MusicOnOff), 0);
    EXPECT_EQ(world.Sprite("Bg/MusicBtn"), "music_on");
    world.Frames(70);
    EXPECT_EQ(audio.source_1->Volume(), 1);
}

TEST(Settings, VibrationIsStoredAndEveryStateShowsAgainAtTheNextOpening) {
    SettingsWorld world;
    world.Open();
    world.Tap(world.At("Bg/DongBtn"));
    EXPECT_EQ(Prefs::GetInt(KeyName::DongOnOff), 1);
    EXPECT_EQ(world.Sprite("Bg/DongBtn"), "vibration_off");
    EXPECT_FALSE(IsSwitchOn(GameSwitch::Vibration));
    world.Tap(world.At("Bg/SoundBtn"));

    world.Tap(world.At("Bg/Close"));
    world.Frames(2);
    EXPECT_EQ(SettingsWorld::Forms().GetForm(UIFormName::Canvas_SettingForm), nullptr);
    // Written while the form is closed, so only reading the preferences again at opening can show
    // it. The music was on until now, and 7 checks that the test is for 0, not for 1.
    Prefs::SetInt(KeyName::MusicOnOff, 7);
    world.Open();
    EXPECT_EQ(world.Sprite("Bg/SoundBtn"), "sound_off");
    EXPECT_EQ(world.Sprite("Bg/MusicBtn"), "music_off") << "anything but 0 is off";
    EXPECT_EQ(world.Sprite("Bg/DongBtn"), "vibration_off");
}

TEST(Settings, TheLinksOpenTheDocumentsInTheBrowser) {
    SettingsWorld world;
    world.Open();
    world.Calls("openLink");
    world.Tap(world.At("Bg/USE/PrivacyBtn"));
    world.Tap(world.At("Bg/USE/UseBtn"));
    // Taken once after both taps, as a take in between would empty the record. The order of the
    // calls tells the two links apart.
    const std::vector<HostCall> links = world.Calls("openLink");
    ASSERT_EQ(links.size(), 2U);
    EXPECT_EQ(std::get<std::string>(links[0].arguments[0]), DirarOdidIze::Privacy_Policy());
    EXPECT_EQ(std::get<std::string>(links[1].arguments[0]), DirarOdidIze::terms_of_use());
    // Both sides of the comparison above come from the same function, so an empty address would
    // pass there unnoticed.
    EXPECT_FALSE(DirarOdidIze::Privacy_Policy().empty());
}

}  // namespace
}  // namespace plume::test
