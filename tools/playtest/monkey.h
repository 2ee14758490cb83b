#pragma once

#include <cstdint>

namespace plume {

class PlaytestDriver;
class RandomGenerator;

/// What a `monkey` run did.
struct MonkeyOutcome {
    /// Taps on buttons that showed, on reachable items and anywhere at all.
    int buttonTaps = 0;
    int itemTaps = 0;
    int blindTaps = 0;
    int drags = 0;
    int waits = 0;
    /// Changes of how the outside answers, and deliveries of held answers.
    int answers = 0;
};

/// Does `count` random things that a restless player and a moody network would: taps on whatever
/// button shows, on items and anywhere, drags, pauses, and changes of the host's answers. The
/// same generator gives the same run. Throws `CommandError` at the first action after which an
/// exception had left the game.
MonkeyOutcome RunMonkey(PlaytestDriver& driver, RandomGenerator& chance, int count);

}  // namespace plume
