#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"

namespace plume {

/// The whole game with no window, on a clock that moves a sixtieth of a second a frame, started
/// from the main menu's play button into a level: what the benchmarks of the game measure. Only
/// one may live in a process, as the game's singletons demand.
class LevelGame {
public:
    /// The heap sizes that the game can be asked for; each is three items of each kind.
    static constexpr int kSmallHeap = 150;
    static constexpr int kLargeHeap = 747;

    /// Starts the game and plays to the main menu.
    LevelGame();
    LevelGame(const LevelGame&) = delete;
    LevelGame& operator=(const LevelGame&) = delete;
    ~LevelGame();

    /// One frame of a sixtieth of a second.
    void Frame();
    /// The longest frame since the last call, in seconds of the machine's time.
    double TakeWorstFrame();
    /// Frames for that many seconds of game time.
    void RunFor(float seconds);

    /// Drops a new heap of `items` (one of the sizes above) into the box. The first time it
    /// presses the menu's play button, as a player does; later it restarts the level on the
    /// board. Returns once the last wave has entered the box.
    void DropHeap(int items);
    /// Lets the heap come to rest, every item asleep, for at most that many seconds of game time;
    /// then puts to sleep what still moves. Returns how many items were still awake then.
    int Settle(float longestSeconds);

    /// The items' bodies, in the order in which they entered the box.
    std::vector<Ref<RigidBody>> Bodies() const;
    bool IsAtRest() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    bool m_onBoard = false;
    double m_worstFrame = 0;
};

}  // namespace plume
