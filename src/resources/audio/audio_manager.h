#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/core/lazy_singleton.h"

namespace plume {

class AudioClip;
class AudioSource;
class Node;

/// The game's short sounds.
enum class AudioTones {
    gift_noclick,
    gift_click,
    suc_page,
    time_downcount,
    button_click,
    item_click,
    save_page,
    fail_page,
    item_drop,
    star_match,
    add_cash,
    freeze,
    coin_rewards,
    tool_in,
};

/// The name of each sound, which is also its resource's name under "music/".
struct AudioTonesPath {
    static constexpr std::array<std::string_view, 14> kNames{
        "gift_noclick", "gift_click", "suc_page",     "time_downcount", "button_click",
        "item_click",   "save_page",  "fail_page",    "item_drop",      "star_match",
        "add_cash",     "freeze",     "coin_rewards", "tool_in"};

    static constexpr std::string_view Of(AudioTones tone) {
        return kNames[static_cast<std::size_t>(tone)];
    }
};

/// Plays the game's sounds, each on a source of its own, so that a sound starts over when it is
/// played again while others go on; and background music on two looping sources, the old clip
/// fading out before the new one fades in. All sounds load at the first `Instance()`. A sound
/// played while "SoundOnOff" is set still starts, at volume 0, in the same frame, so it is never
/// heard. Main thread only.
class AudioManager final : public Singleton<AudioManager>, public Object {
public:
    /// Seconds of each half of a change of music.
    static constexpr float kMusicFadeSeconds = 2;
    /// Seconds of a change of the music's volume.
    static constexpr float kVolumeFadeSeconds = 1;

    /// Starts the sound anew at the pitch and volume, and loops it if asked. Pitch 1 is the
    /// clip as it is; it must be above 0.
    void PlayTones(AudioTones audioTones, float volume = 1, float pitch = 1, bool isLoop = false);
    void StopTones(AudioTones audioTones);
    /// Sets the volume of every sound, stopping none.
    void StopAllSound(float volume);

    /// Fades the music that plays out over 2 seconds, then the clip in over 2 more, up to
    /// volume 1, or 0 while "MusicOnOff" is set. `volume` is not used.
    void PlayBGM(std::shared_ptr<const AudioClip> clip, float volume = 1);
    /// Fades both music sources to the volume over 1 second.
    void ChangVolumeBGM(float volumes);
    /// Takes the clips off the music sources.
    void CleanClip();

    /// The source of a sound; empty for none.
    Ref<AudioSource> SourceOf(AudioTones tone) const;
    Ref<AudioSource> source_1;
    Ref<AudioSource> source_2;

protected:
    void Init() override;
    void UnInit() override;

private:
    void Transition(Ref<AudioSource> outgoing, Ref<AudioSource> incoming, float target);

    Ref<Node> m_audioTonesSource;
    std::map<AudioTones, Ref<AudioSource>> m_audioTonesDic;
    /// Whether `source_2` takes the next clip.
    bool pointToFist = true;
    std::shared_ptr<const AudioClip> mLastClip;
};

}  // namespace plume
