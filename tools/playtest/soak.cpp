/*
 * Plays the whole game for a long time through a Playtest and reports the first rule that breaks.
 * Commands go in as text through Ask, while forms, board, purse and scene are read straight from
 * the game's own singletons, so they describe the game the Playtest has started. SoakMonkey checks
 * GameFault after every random action, then has WinALevel show that a player can still get on;
 * SoakCampaign wins a range of levels in order and reads the memory after each. Both hand back
 * game faults as text in the run they return.
 */
#include "playtest/soak.h"

#include <fstream>
#include <map>
#include <set>

#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/screen_rect.h"
#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/player_data.h"
#include "playtest/board_choice.h"
#include "playtest/board_play.h"
#include "playtest/playtest.h"

namespace plume {

namespace {

/// Wall clock of every soak run at its first frame: the last days of 2026.
constexpr std::int64_t kSoakNowMs = 1'798'500'000'000;
/// Mixed into the seed for the soak's own choices, apart from the monkey's.
constexpr std::uint64_t kSoakSeed = 0x736f616b;
/// Out of 1000 actions: how often the clock jumps, and the longest jump, in seconds.
constexpr int kClockJumpPerMille = 15;
constexpr int kLongestJumpS = 3 * 24 * 3600;
/// How many screens a player goes through at most to reach a level and win it.
constexpr int kMostScreens = 120;
/// Milliseconds that the player waits when nothing can be tapped.
constexpr int kLookAgainMs = 700;
/// Set once the tutorial's hand has been shown.
constexpr std::string_view kGuideKey = "hadGuide";
/// One life's regeneration, in seconds, and a little more.
constexpr int kOneLifeS = 1800 + 5;

using Reply = nlohmann::json;

Reply Ask(Playtest& playtest, std::string_view command) {
    return Reply::parse(playtest.Run(command));
}

/// The open, not closing forms, lowest first; without the toasts, which stay open over
/// everything and take no touch.
std::vector<std::string> OpenForms() {
    std::vector<std::string> paths;
    if (!CUIManager::HasInstance()) return paths;
    for (const Ref<CUIForm>& form : CUIManager::Instance()->GetForms()) {
        if (form && !form->IsClosed() && !form->IsNeedClose() &&
            form->GetFormPath() != UIFormName::Canvas_Toast) {
            paths.push_back(form->GetFormPath());
        }
    }
    return paths;
}

/// Taps the shown node of that name on the open form, at its middle; whether there was one.
bool TapNamed(Playtest& playtest, std::string_view form, std::string_view name) {
    CUIForm* open =
        CUIManager::HasInstance() ? CUIManager::Instance()->GetUnClosedForm(form) : nullptr;
    if (!open || open->IsNeedClose()) return false;
    std::optional<Vec2> middle;
    open->GetNode().VisitTree([&](Node& node) {
        // The first match that passes the touch test wins. A covered node leaves the middle unset,
        // so a later node of the same name can still be chosen.
        if (middle || node.Name() != name || !node.IsActive() || !node.HasRect()) return;
        // Only where a finger would meet it: not under another form, nor shrunk to nothing.
        const Vec2 at = ScreenRect::Bounds(node).Center();
        const RaycastResult top = EventSystem::Instance().RaycastTop(at);
        // The topmost hit may be a label or picture inside the button, so a hit within the node
        // counts as the node.
        if (top.node && top.node->IsInside(node)) middle = at;
    });
    if (!middle) return false;
    Ask(playtest, fmt::format("press {} {}", middle->x, middle->y));
    Ask(playtest, fmt::format("release {} {}", middle->x, middle->y));
    return true;
}

/// The buttons that take a player on towards a level, by screen, most wanted first.
struct WayOn {
    std::string_view form;
    std::vector<std::string_view> buttons;
};
const std::vector<WayOn>& WaysOn() {
    // Names must equal the node names letter for letter, or the button is not found. Order matters
    // too: on Canvas_Fail, RestatrBtn is tried first and PlayBtn only when that one cannot be
    // tapped.
    static const std::vector<WayOn> ways = {
        {UIFormName::Canvas_UnlockItem, {"OkBtn"}},
        {UIFormName::Canvas_Success, {"PlayBtn", "HomeBtn"}},
        {UIFormName::Canvas_Fail, {"RestatrBtn", "PlayBtn"}},
        {UIFormName::Canvas_FailToStay, {"CloseBtn"}},
        {UIFormName::Canvas_OutOfBox, {"ContinueAB", "Close", "StayClose"}},
        {UIFormName::Canvas_TimeUp, {"AddTimeAB", "Close", "StayClose"}},
        {UIFormName::Canvas_GifReward, {"ClaimBtn"}},
        {UIFormName::Canvas_MainBoxOpenAuto, {"Btn", "OkBtn"}},
        {UIFormName::Canvas_RearrangeItem, {"CloseBtn"}},
        {UIFormName::Canvas_ItemBuy, {"Close"}},
        {UIFormName::Canvas_CashOut, {"Close"}},
        {UIFormName::Canvas_Shop, {"Close"}},
        {UIFormName::Canvas_SettingForm, {"Close"}},
        {UIFormName::Canvas_Puse, {"Close"}},
        {UIFormName::Canvas_RankEditor, {"Close"}},
        {UIFormName::Canvas_MoreLives, {"AddOneBtn", "Close"}},
        {UIFormName::Canvas_SpecialOffer1, {"Close", "CloseBtn"}},
        {UIFormName::Canvas_SpecialOffer2, {"Close", "CloseBtn"}},
        {UIFormName::Canvas_GameReward, {"Claim", "ClaimTwo"}},
    };
    return ways;
}

/// Taps the first button of the screen that leads on; whether there was one.
bool TapWayOn(Playtest& playtest, std::string_view top) {
    for (const WayOn& way : WaysOn()) {
        if (way.form != top) continue;
        for (const std::string_view button : way.buttons) {
            if (TapNamed(playtest, top, button)) return true;
        }
    }
    return false;
}

/// Whether the board holds a level still to play: between the last triple and the reward popup
/// the in-level screen stays on top over an empty box.
bool LevelUnderWay() {
    const std::optional<BoardView> board = ReadBoard();
    return board && (!board->items.empty() || !board->row.empty());
}

bool IsOpen(const std::vector<std::string>& forms, std::string_view path) {
    return std::find(forms.begin(), forms.end(), path) != forms.end();
}

// Sets the fault at the first broken rule: no more than kRowSlots items, none gone, none twice,
// and items of one name side by side. With A A B A, the change to B puts A among the finished
// names, so the last A is reported as lying apart.
void CheckRow(std::string& fault) {
    const Ref<PlatformCtrl> row = PlayerDataManger::Instance().PlatformCtrl;
    if (!row) return;
    if (row->AllPlaceGame.size() > static_cast<std::size_t>(kRowSlots)) {
        fault = fmt::format("{} items in the row", row->AllPlaceGame.size());
        return;
    }
    std::set<const PointCtrl*> seen;
    std::set<std::string> finished;
    std::string run;
    for (const Ref<PointCtrl>& item : row->AllPlaceGame) {
        if (!item) {
            fault = "a gone item in the row";
            return;
        }
        if (!seen.insert(item.Get()).second) {
            fault = "an item twice in the row";
            return;
        }
        const std::string& name = item->GetNode().Name();
        if (name == run) continue;
        if (finished.contains(name)) {
            fault = fmt::format("{} lies apart in the row", name);
            return;
        }
        finished.insert(run);
        run = name;
    }
}

// Counts the board's items by name, leaving out doomed ones, and wants each count to divide by
// kTriple. With a kTriple of 3, six of a kind pass and four are a fault.
void CheckTriples(std::string& fault) {
    const GamePlayCtrl* board = GamePlayCtrl::Existing();
    // Between the waves of a drop, each kind has as many copies as waves have fallen.
    if (!board || !board->SpwanPoint || board->spwanNumber != 0) return;
    std::map<std::string, int> kinds;
    for (const Ref<Node>& holder : board->SpwanPoint->Children()) {
        if (!holder->IsDoomed()) ++kinds[holder->Name()];
    }
    for (const auto& [name, count] : kinds) {
        if (count % kTriple != 0) {
            fault = fmt::format("{} of {} on the board", count, name);
            return;
        }
    }
}

}  // namespace

std::string_view SoakStartName(SoakStart start) {
    switch (start) {
        case SoakStart::New:
            return "new";
        case SoakStart::LevelThirty:
            return "level30";
        case SoakStart::Rich:
            return "rich";
        case SoakStart::NoLives:
            return "nolives";
    }
    return "new";
}

// Looks the name up through SoakStartName, so the two directions cannot disagree. A start is found
// only if kSoakStarts lists it, and case counts: "Level30" matches none.
std::optional<SoakStart> SoakStartNamed(std::string_view name) {
    for (const SoakStart start : kSoakStarts) {
        if (SoakStartName(start) == name) return start;
    }
    return std::nullopt;
}

std::vector<std::string> SoakArguments(SoakStart start, std::uint64_t seed) {
    std::vector<std::string> arguments{"--seed", fmt::format("{}", seed), "--now",
                                       fmt::format("{}", kSoakNowMs)};
    const auto pref = [&](std::string_view key, auto value) {
        arguments.emplace_back("--pref");
        arguments.push_back(fmt::format("{}={}", key, value));
    };
    switch (start) {
        case SoakStart::New:
            break;
        case SoakStart::LevelThirty:
            pref(KeyName::gameLevel, 30);
            pref(kGuideKey, 1);
            pref(KeyName::GoldNumber, 300);
            pref(KeyName::StarNumber, 900);
            break;
        case SoakStart::Rich:
            pref(KeyName::gameLevel, 12);
            pref(kGuideKey, 1);
            pref(KeyName::GoldNumber, 50'000);
            pref(KeyName::StarNumber, 5000);
            for (const std::string_view booster :
                 {KeyName::TipsNumber, KeyName::RevokeNumber, KeyName::FreezeNumber,
                  KeyName::OutOfOrderNumber}) {
                pref(booster, 99);
            }
            break;
        case SoakStart::NoLives:
            pref(KeyName::gameLevel, 8);
            pref(kGuideKey, 1);
            pref(KeyName::StrengthFirstCheck, 1);
            pref(KeyName::Strength, 0);
            pref(KeyName::StrengthType, 3);
            // The time goes in as text: in milliseconds it is far above what the int of an integer
            // entry can hold. It equals the first frame's clock, so the countdown starts with none
            // of it elapsed.
            arguments.emplace_back("--text-pref");
            arguments.push_back(fmt::format("{}={}", KeyName::Add_Countdown_startTime, kSoakNowMs));
            break;
    }
    return arguments;
}

MemoryReading ReadMemory() {
    MemoryReading reading;
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two numbers of statm are total and resident pages. Only the second is used, but
    // the first must be read to get past it. If the file cannot be read, resident stays 0.
    status >> pages >> resident;
    reading.residentKib = resident * (::sysconf(_SC_PAGESIZE) / 1024);
    const struct mallinfo2 heap = ::mallinfo2();
    // Blocks that malloc maps on their own are not part of uordblks, so hblkhd is added to count
    // large allocations too.
    reading.heapKib = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    for (const Ref<Node>& top : Scene::Instance().TopNodes()) {
        top->VisitTree([&reading](Node& node) {
            ++reading.nodes;
            reading.components += node.ComponentCount();
        });
    }
    return reading;
}

// Adds what is owed to what is held, so a reward that moves from one to the other leaves the sum
// alone: 300 coins with 50 owed and 350 with none owed both read 350.
PlayerWorth ReadWorth() {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    const OwedRewards& owed = OwedRewards::Instance();
    PlayerWorth worth;
    worth.level = data.GameLevel();
    worth.coins = data.GameGold() + owed.Owed(RewardKind::Coins);
    worth.stars = data.Star() + owed.Owed(RewardKind::Stars);
    worth.chestStars = data.TaskStar() + owed.Owed(RewardKind::Stars);
    worth.hints = data.TipsNumber() + owed.Owed(RewardKind::Hint);
    worth.undos = data.RevokeNumber() + owed.Owed(RewardKind::Undo);
    worth.freezes = data.FreezeNumber() + owed.Owed(RewardKind::Freeze);
    worth.shuffles = data.OutOfOrderNumber() + owed.Owed(RewardKind::Shuffle);
    // Not a plain yes or no: a user without ads who is owed one more removal reads 2.
    worth.removesAds = (data.IsRemoveAdsUser ? 1 : 0) + owed.Owed(RewardKind::RemoveAds);
    return worth;
}

std::string Describe(const PlayerWorth& worth) {
    return fmt::format(
        "level {}, {} coins, {} stars ({} to the chest), boosters {}/{}/{}/{}, no ads {}",
        worth.level, worth.coins, worth.stars, worth.chestStars, worth.hints, worth.undos,
        worth.freezes, worth.shuffles, worth.removesAds);
}

// Returns the first broken rule as text, empty when all hold. The numbers come first, then the
// row, and the board only if the row raised nothing, since CheckTriples would overwrite the row's
// text.
std::string GameFault() {
    std::string fault;
    const PlayerDataManger& data = PlayerDataManger::Instance();
    // None of these may be below zero. Levels start at 1, so one is taken off first: level 0 would
    // be reported as "level reads -1".
    const std::pair<std::string_view, int> counts[] = {
        {"coins", data.GameGold()},       {"stars", data.Star()},
        {"chest stars", data.TaskStar()}, {"lives", data.Strength()},
        {"hints", data.TipsNumber()},     {"undos", data.RevokeNumber()},
        {"freezes", data.FreezeNumber()}, {"shuffles", data.OutOfOrderNumber()},
        {"level", data.GameLevel() - 1},  {"unlimited time", data.IllimitedAllTime()},
    };
    for (const auto& [what, count] : counts) {
        if (count < 0) return fmt::format("{} reads {}", what, count);
    }
    CheckRow(fault);
    if (fault.empty()) CheckTriples(fault);
    return fault;
}

// Plays on from whatever screen is open, one screen a round, until the level number rises. Returns
// empty text on success, otherwise a line with the open forms and the last thing that did not
// work.
std::string WinALevel(Playtest& playtest) {
    for (const char* answer : {"answer ads reward", "answer billing grant", "answer network pass",
                               "deliver", "wait 500"}) {
        Ask(playtest, answer);
    }
    const int startLevel = PlayerDataManger::Instance().GameLevel();
    std::string lastTry;
    for (int screen = 0; screen < kMostScreens; ++screen) {
        if (PlayerDataManger::Instance().GameLevel() > startLevel) return {};
        const std::vector<std::string> forms = OpenForms();
        if (forms.empty()) {
            Ask(playtest, fmt::format("wait {}", kLookAgainMs));
            continue;
        }
        // Refers to the local copy of the paths, so it stays valid while the commands below open
        // and close forms.
        const std::string& top = forms.back();
        if (top == UIFormName::Canvas_Touch) {
            if (!ReadBoard()) {
                Ask(playtest, fmt::format("wait {}", kLookAgainMs));
                continue;
            }
            const Reply won = Ask(playtest, "win");
            if (won["ok"] == true) {
                Ask(playtest, "wait 1500");
                continue;
            }
            // A failed win does not end the search: the reason is kept for the final message and a
            // later round tries again.
            lastTry = won["error"].get<std::string>();
            Ask(playtest, fmt::format("wait {}", kLookAgainMs));
            continue;
        }
        // With the loading form still open, even beneath the menu, PlayBtn is left alone; the
        // round falls through to the general case, finds no entry for Canvas_Main and waits.
        if (top == UIFormName::Canvas_Main && !IsOpen(forms, UIFormName::Canvas_Loading)) {
            if (!TapNamed(playtest, top, "PlayBtn")) lastTry = "no play button";
            Ask(playtest, "wait 1000");
            continue;
        }
        // Must stand before TapWayOn, whose table would try AddOneBtn on this form first. The jump
        // of 1805 seconds covers one regeneration of 1800, and the wait gives the game frames to
        // notice it.
        if (top == UIFormName::Canvas_MoreLives) {
            // A player with no life waits for one, then goes back to the menu.
            Ask(playtest, fmt::format("clock {}", kOneLifeS));
            Ask(playtest, "wait 1200");
            TapNamed(playtest, top, "Close");
            Ask(playtest, "wait 800");
            continue;
        }
        if (!TapWayOn(playtest, top)) lastTry = fmt::format("nothing to tap on {}", top);
        Ask(playtest, fmt::format("wait {}", kLookAgainMs));
    }
    std::string shown;
    for (const std::string& form : OpenForms()) shown += " " + form;
    return fmt::format("no level won from level {} after {} screens; open:{}; last: {}", startLevel,
                       kMostScreens, shown, lastTry);
}

MonkeyRun SoakMonkey(SoakStart start, std::uint64_t seed, int actions) {
    Playtest playtest(ParsePlaytestOptions(SoakArguments(start, seed)));
    RandomGenerator chance(seed ^ kSoakSeed);
    MonkeyRun run;
    const auto fail = [&run](std::string why) {
        run.fault = fmt::format("after {} actions: {}", run.actions, why);
        return run;
    };
    Ask(playtest, "wait 200");
    for (; run.actions < actions;) {
        if (chance.Range(0, 1000) < kClockJumpPerMille) {
            // Mostly ahead, as a phone that slept; now and then back, as a clock set right.
            const int seconds = chance.Range(-kLongestJumpS / 20, kLongestJumpS);
            Ask(playtest, fmt::format("clock {}", seconds));
            ++run.clockJumps;
        }
        const Reply done = Ask(playtest, "monkey 1");
        // Counted before the checks, so the fault includes the action that brought it out: trouble
        // at the first reads "after 1 actions".
        ++run.actions;
        if (done["ok"] != true) return fail(done["error"].get<std::string>());
        if (EscapedExceptionCount() > 0) return fail("an exception left the game");
        if (std::string fault = GameFault(); !fault.empty()) return fail(fault);
    }
    // Every rule can hold and the game still be at a dead end, so the run also has to win a level
    // from wherever the monkey left it.
    if (std::string stuck = WinALevel(playtest); !stuck.empty()) return fail("stuck: " + stuck);
    if (EscapedExceptionCount() > 0) return fail("an exception left the game on the way out");
    if (playtest.Finish() != 0) return fail("an exception left the game at its quit");
    return run;
}

// Wins each level from first to last in one game, so the memory readings can be compared from
// level to level. Stops at the first fault; with first above last no level is played and only the
// quit is checked.
CampaignRun SoakCampaign(int first, int last, std::uint64_t seed, const LevelWon& levelWon) {
    const std::string seedText = fmt::format("{}", seed);
    const std::string level = fmt::format("{}={}", KeyName::gameLevel, first);
    const std::string guide = fmt::format("{}=1", kGuideKey);
    const std::string firstCheck = fmt::format("{}=1", KeyName::StrengthFirstCheck);
    const std::string unlimited = fmt::format("{}=1", KeyName::StrengthType);
    // Holds bare pointers into the strings above, which is why those are named variables: they
    // must live until ParsePlaytestOptions has read the arguments.
    std::vector<const char*> arguments{"--seed", seedText.c_str(),   "--pref", level.c_str(),
                                       "--pref", firstCheck.c_str(), "--pref", unlimited.c_str()};
    // A run from level 1 goes without the key, so the tutorial is not marked as shown; later
    // starts mark it.
    if (first > 1) {
        arguments.push_back("--pref");
        arguments.push_back(guide.c_str());
    }
    Playtest playtest(ParsePlaytestOptions(arguments));
    CampaignRun run;
    for (int playing = first; playing <= last; ++playing) {
        bool won = false;
        // The 120 rounds are counted afresh for each level. A win is noticed at the start of a
        // later round, by the level number having gone up.
        for (int screen = 0; screen < kMostScreens && !won; ++screen) {
            const std::vector<std::string> forms = OpenForms();
            const std::string top = forms.empty() ? std::string() : forms.back();
            if (PlayerDataManger::Instance().GameLevel() > playing) {
                won = true;
            } else if (top == UIFormName::Canvas_Touch && LevelUnderWay()) {
                const Reply answer = Ask(playtest, "win");
                const std::vector<std::string> after = OpenForms();
                const bool covered = after.empty() || after.back() != UIFormName::Canvas_Touch;
                if (answer["ok"] != true && covered) {
                    // A popup came over the board, as the one that shows a new booster does.
                    continue;
                }
                // The board is still on top, so no popup explains the failure: the campaign ends
                // here, where WinALevel would try again.
                if (answer["ok"] != true) {
                    run.fault =
                        fmt::format("level {}: {}", playing, answer["error"].get<std::string>());
                    return run;
                }
                // A level has to be won by taps alone, so a win that took a booster ends the run
                // as a fault.
                if (answer["boosters"] != 0) {
                    run.fault = fmt::format("level {}: a booster was used", playing);
                    return run;
                }
                run.taps += answer["taps"].get<int>();
                Ask(playtest, "wait 1000");
            } else if (top == UIFormName::Canvas_Main) {
                TapNamed(playtest, top, "PlayBtn");
                Ask(playtest, "wait 1000");
            } else if (TapWayOn(playtest, top)) {
                Ask(playtest, "wait 500");
            } else {
                // Also covers the in-level screen over an empty box, which has no entry in WaysOn,
                // until the reward popup comes.
                Ask(playtest, fmt::format("wait {}", kLookAgainMs));
            }
        }
        if (!won) {
            std::string shown;
            for (const std::string& form : OpenForms()) shown += " " + form;
            run.fault = fmt::format("level {} did not come to an end; open:{}", playing, shown);
            return run;
        }
        // Recorded before the exception check, so a level won with an exception still counts and
        // has its memory reading.
        run.lastWon = playing;
        run.memory.push_back(ReadMemory());
        if (levelWon) levelWon(playing, run.memory.back());
        if (EscapedExceptionCount() > 0) {
            run.fault = fmt::format("an exception left the game in level {}", playing);
            return run;
        }
    }
    // Reached only when no level failed, so an earlier fault is never overwritten.
    if (playtest.Finish() != 0) run.fault = "an exception left the game at its quit";
    return run;
}

}  // namespace plume
