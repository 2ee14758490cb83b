/*
 * Turns random numbers into actions of a player and of the outside world, and stops when one of
 * them makes the game fail. `RunMonkey` rolls for the kind of each action, finds a target among
 * the open forms or on the board where it needs one, and sends the input through the driver, which
 * runs the frames. Every choice draws from the one generator passed in, so adding, dropping or
 * reordering a draw changes the rest of the run for a given seed.
 */
#include "playtest/monkey.h"

#include <vector>

#include <fmt/core.h>

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/screen_rect.h"
#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "host/host_control.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "playtest/board_choice.h"
#include "playtest/playtest_driver.h"

namespace plume {

namespace {

/// Out of 100: how often each action comes.
constexpr int kButtonShare = 40;
constexpr int kItemShare = 20;
constexpr int kBlindShare = 15;
constexpr int kDragShare = 10;
// The five shares add up to 93; the 7 left out of 100 go to changes of the host's answers.
constexpr int kWaitShare = 8;
/// Longest pause, and steps of a drag.
constexpr int kLongestWaitMs = 2500;
constexpr int kMostDragSteps = 8;

// Looks for the handler interfaces among the enabled components, so a node whose button component
// is disabled does not count.
bool TakesTaps(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (dynamic_cast<const PointerClickHandler*>(&component) ||
            dynamic_cast<const PointerDownHandler*>(&component)) {
            return true;
        }
    }
    return false;
}

/// The middles of the nodes of the open forms that take taps and that a finger reaches there.
std::vector<Vec2> ButtonsShown() {
    std::vector<Vec2> points;
    if (!CUIManager::HasInstance()) return points;
    for (const Ref<CUIForm>& form : CUIManager::Instance()->GetForms()) {
        if (!form || form->IsClosed() || form->IsNeedClose()) continue;
        form->GetNode().VisitTree([&](Node& node) {
            if (!node.IsActive() || !node.HasRect() || !TakesTaps(node)) return;
            const Vec2 middle = ScreenRect::Bounds(node).Center();
            // A form may lie under another, so the middle is cast as a finger would hit it. The
            // hit may be on something inside the node, such as a label on a button, and that still
            // counts.
            const RaycastResult top = EventSystem::Instance().RaycastTop(middle);
            if (top.node && top.node->IsInside(node)) points.push_back(middle);
        });
    }
    return points;
}

// The 1 taken off keeps the point within the last pixel: on a screen 750 wide, x goes no further
// than 749.
Vec2 AnyPoint(RandomGenerator& chance) {
    const IVec2 screen = Screen::Size();
    return {chance.Range(0.F, static_cast<float>(screen.x - 1)),
            chance.Range(0.F, static_cast<float>(screen.y - 1))};
}

void ChangeAnswers(HostControl& host, RandomGenerator& chance) {
    constexpr AdAnswer kAds[] = {AdAnswer::Reward, AdAnswer::Skip, AdAnswer::Hold};
    constexpr BillingAnswer kBilling[] = {BillingAnswer::Grant, BillingAnswer::Cancel,
                                          BillingAnswer::Hold};
    constexpr NetworkAnswer kNetwork[] = {NetworkAnswer::Pass, NetworkAnswer::Fail,
                                          NetworkAnswer::Hold};
    const auto any = [&chance](const auto& choices) {
        // `Range` on whole numbers leaves out its upper end, so the size itself can be passed and
        // the index stays within the table.
        return choices[static_cast<std::size_t>(
            chance.Range(0, static_cast<int>(std::size(choices))))];
    };
    // Rolls 0 to 3: three of the four change one service each, and the last releases what was held
    // under an earlier `Hold`.
    switch (chance.Range(0, 4)) {
        case 0:
            host.SetAds(any(kAds));
            break;
        case 1:
            host.SetBilling(any(kBilling));
            break;
        case 2:
            host.SetNetwork(any(kNetwork));
            break;
        default:
            host.DeliverHeld();
            break;
    }
}

}  // namespace

MonkeyOutcome RunMonkey(PlaytestDriver& driver, RandomGenerator& chance, int count) {
    MonkeyOutcome outcome;
    for (int action = 0; action < count; ++action) {
        // Counted before the action, so that exceptions of earlier actions are not put down to
        // this one.
        const int escapedBefore = EscapedExceptionCount();
        int roll = chance.Range(0, 100);
        std::string what;
        // Each branch takes its share off the roll, and the first to bring it below zero wins. A
        // roll of 65 goes to 25, then 5, then -10, which makes it a blind tap.
        if ((roll -= kButtonShare) < 0) {
            const std::vector<Vec2> buttons = ButtonsShown();
            if (!buttons.empty()) {
                const Vec2 at = buttons[static_cast<std::size_t>(
                    chance.Range(0, static_cast<int>(buttons.size())))];
                what = fmt::format("a tap on the button at {:.0f}, {:.0f}", at.x, at.y);
                driver.Tap(at);
                ++outcome.buttonTaps;
            }
        } else if ((roll -= kItemShare) < 0) {
            if (const std::optional<BoardView> board = ReadBoard()) {
                std::vector<Vec2> points;
                for (const BoardItem& item : board->items) {
                    if (item.reachable) points.push_back(item.point);
                }
                if (!points.empty()) {
                    const Vec2 at = points[static_cast<std::size_t>(
                        chance.Range(0, static_cast<int>(points.size())))];
                    what = fmt::format("a tap on the item at {:.0f}, {:.0f}", at.x, at.y);
                    driver.Tap(at);
                    ++outcome.itemTaps;
                }
            }
        } else if ((roll -= kBlindShare) < 0) {
            const Vec2 at = AnyPoint(chance);
            what = fmt::format("a tap at {:.0f}, {:.0f}", at.x, at.y);
            driver.Tap(at);
            ++outcome.blindTaps;
        } else if ((roll -= kDragShare) < 0) {
            const Vec2 from = AnyPoint(chance);
            const Vec2 to = AnyPoint(chance);
            const int steps = chance.Range(1, kMostDragSteps + 1);
            what = fmt::format("a drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x,
                               to.y);
            driver.Pointer(PointerInput::Phase::Down, from);
            // The last step has `along` at 1, so the finger is already at `to` when it lifts. Four
            // steps stop at 0.25, 0.5, 0.75 and 1 of the way.
            for (int step = 1; step <= steps; ++step) {
                const float along = static_cast<float>(step) / static_cast<float>(steps);
                driver.Pointer(PointerInput::Phase::Move, from + (to - from) * along);
            }
            driver.Pointer(PointerInput::Phase::Up, to);
            ++outcome.drags;
        } else if ((roll -= kWaitShare) < 0) {
            const int milliseconds = chance.Range(0, kLongestWaitMs + 1);
            what = fmt::format("a wait of {} ms", milliseconds);
            driver.RunFor(milliseconds);
            ++outcome.waits;
        } else {
            what = "a change of the host's answers";
            ChangeAnswers(driver.Host(), chance);
            driver.Frame();
            ++outcome.answers;
        }
        // Still empty when there was no button or item to tap. The action is used up all the same,
        // but no counter goes up.
        if (what.empty()) {
            driver.Frame();
            continue;
        }
        // One more frame, so that what the action left for the next frame is also covered by the
        // check below.
        driver.Frame();
        if (EscapedExceptionCount() > escapedBefore) {
            throw CommandError(
                fmt::format("an exception left the game after action {}, {}", action + 1, what));
        }
    }
    return outcome;
}

}  // namespace plume
