/*
 * Animates a gain on a counter as one routine that advances once a frame. `AddDiamond` filters out
 * non-gains and starts it; the routine makes copies of the icon at an even pace, ages and places
 * each through `PlaceAt`, and removes those that are home. Only when no copy is left does the
 * label's count-up begin.
 */
#include "ui/effects/ui_tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/shell/game_framework.h"

namespace plume::UITween {

namespace {

/// A random point of the upper half of the unit disc.
Vec2 PointOnUpperHalfDisc() {
    while (true) {
        const Vec2 point{Random::Range(-1.F, 1.F), Random::Range(-1.F, 1.F)};
        // Points in the corners outside the disc are drawn again. Those below the diameter are
        // lifted onto it: (0.5, -0.4) becomes (0.5, 0).
        if (glm::dot(point, point) <= 1) return {point.x, std::max(point.y, 0.F)};
    }
}

/// One copy of the icon on its way.
struct Flight {
    Ref<Node> copy;
    Vec2 burstTo;
    float age = 0;
};

/// Where a copy is at its age: out from the icon to its point, then back into the icon.
Vec2 PlaceAt(const Flight& flight, Vec2 home) {
    if (flight.age < kBurstSeconds) {
        return Lerp(home, home + flight.burstTo,
                    Evaluate(Ease::OutQuad, flight.age / kBurstSeconds));
    }
    // At age 0.5 this is (0.5 - 0.3) / 0.4 = 0.5, which the easing turns into a quarter of the way
    // back.
    const float back = std::min((flight.age - kBurstSeconds) / kReturnSeconds, 1.F);
    return Lerp(home + flight.burstTo, home, Evaluate(Ease::InQuad, back));
}

}  // namespace

void AddDiamond(Ref<SpriteImage> imgDiamond, Ref<Label> DiamondNumText, int oldNum, int newNum) {
    if (newNum - oldNum <= 0) return;
    GameFramework* framework = GameFramework::Instance();
    if (!framework) return;
    framework->StartRoutine(DoAddDiamondTween(imgDiamond, DiamondNumText, oldNum, newNum));
}

Routine DoAddDiamondTween(Ref<SpriteImage> uiIcon, Ref<Label> uiText, int oldNum, int newNum,
                          Action callback) {
    // A gain of 25 shows 10 copies. With no gain this is 0, the loop is skipped and the label is
    // handled at once.
    const int wanted = std::clamp(newNum - oldNum, 0, kMostCopies);
    std::vector<Vec2> startPositions;
    startPositions.reserve(static_cast<std::size_t>(wanted));
    for (int i = 0; i < wanted; ++i)
        startPositions.push_back(PointOnUpperHalfDisc() * kBurstRadius);
    // Ten copies give a period of 0.1 s; the test avoids dividing by zero.
    const float spawnPeriod = wanted > 0 ? 1.F / static_cast<float>(wanted) : 0;
    float spawnClock = 0;
    std::vector<Flight> flights;
    int made = 0;

    while (made < wanted || !flights.empty()) {
        // An icon that has gone takes its copies with it.
        if (!uiIcon) break;
        Node& icon = uiIcon->GetNode();
        // Read anew each frame, so the copies follow an icon that moves.
        const Vec2 home = icon.AnchoredPosition();
        if (made < wanted) {
            spawnClock += Time::DeltaTime();
            // The clock goes below zero after a copy and must climb above it for the next. A long
            // frame catches up in part: 0.25 s at a period of 0.1 s makes two copies, and the 0.05
            // s left brings another next frame.
            for (int i = 0;
                 std::ceil(spawnClock / spawnPeriod) > static_cast<float>(i) && made < wanted;
                 ++i) {
                spawnClock -= spawnPeriod;
                Ref<Node> copy = icon.Clone(icon.Parent());
                copy->SetAnchoredPosition(home + startPositions[static_cast<std::size_t>(made)]);
                copy->SetLocalRotation(
                    FromEuler({0, 0, static_cast<float>(Random::Range(-60, 60))}));
                flights.push_back({copy, startPositions[static_cast<std::size_t>(made)]});
                ++made;
            }
        }
        for (auto flight = flights.rbegin(); flight != flights.rend(); ++flight) {
            // Copies made in this frame age too, so `PlaceAt` has already moved them when they are
            // first drawn.
            flight->age += Time::DeltaTime();
        }
        // A copy that is home again vanishes into the icon.
        std::erase_if(flights, [&](Flight& flight) {
            if (!flight.copy) return true;
            if (flight.age >= kBurstSeconds + kReturnSeconds) {
                flight.copy->Destroy();
                return true;
            }
            flight.copy->SetAnchoredPosition(PlaceAt(flight, home));
            return false;
        });
        co_await Wait::NextFrame();
    }
    // Copies are left here only if the icon went away in mid-flight.
    for (Flight& flight : flights) {
        if (flight.copy) flight.copy->Destroy();
    }

    if (uiText) {
        // A count-up still running from an earlier gain would go on writing to the same label.
        Tweens::Kill(uiText);
        uiText->SetText(std::to_string(oldNum));
        Tweens::Count(
            oldNum, newNum, kCountSeconds,
            {uiText, [text = uiText](int value) { text->SetText(std::to_string(value)); }})
            .SetId(uiText);
    }
    if (callback) callback();
}

}  // namespace plume::UITween
