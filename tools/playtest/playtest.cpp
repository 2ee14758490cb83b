/*
 * Runs the whole game without a display and turns each command line into one line of JSON. `Game`
 * owns the host, the engine and the stepped clock, and `Run` takes words off the command, drives
 * `Game` directly or through the board and monkey functions, and fills in the answer. The clock
 * steps on only in `Game::Frame`, so the game stands still between commands however long the
 * script takes. A command that fails is reported in its answer and the game stays for the next
 * one; once the engine is gone, each further command is refused.
 */
#include "playtest/playtest.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/label.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/arguments.h"
#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/storage/preferences.h"
#include "host/desktop_host.h"
#include "host/host_control.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "app/program.h"
#include "playtest/board_choice.h"
#include "playtest/board_play.h"
#include "playtest/monkey.h"
#include "playtest/playtest_driver.h"

namespace plume {

namespace {

using Answer = nlohmann::ordered_json;

/// A request in flight is let finish before the next frame, unless the host holds it; this is
/// how long one frame waits for the network at most.
constexpr std::chrono::milliseconds kNetworkWait{10'000};
/// How long `until` waits for a form unless it is told.
constexpr double kUntilLimitMs = 30'000;
/// Mixed into the seed for the monkey's generator.
constexpr std::uint64_t kMonkeySeed = 0x6d6f6e6b6579;

// Takes the first word off `rest` and leaves the remainder trimmed: "press 10 20" gives "press"
// and leaves "10 20". With nothing left it gives an empty word, which callers test for a missing
// argument. The word is a view into the caller's text and must not outlive it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    return word;
}

double NumberArgument(std::string_view& rest, std::string_view what) {
    const std::string_view word = NextWord(rest);
    const std::optional<double> number = ParseDouble(word);
    // Infinity and NaN are refused along with text: with an infinite limit, `until` would wait for
    // ever on a form that does not open.
    if (!number || !std::isfinite(*number)) {
        throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return *number;
}

}  // namespace

// Reads the arguments from left to right and throws `DataError` at the first wrong one. Nothing is
// applied here; the options are carried out when `Playtest` is built.
PlaytestOptions ParsePlaytestOptions(std::span<const char* const> arguments) {
    PlaytestOptions options;
    ArgumentReader reader(arguments);
    while (const std::optional<std::string_view> argument = reader.Next()) {
        if (argument == "--data-dir") {
            options.dataDir = std::filesystem::path(reader.Value());
        } else if (argument == "--seed") {
            const std::string_view text = reader.Value();
            const std::optional<std::int64_t> seed = ParseInt64(text);
            // Read as a signed number so that a minus sign is caught here rather than wrapping
            // round to a huge seed.
            if (!seed || *seed < 0)
                throw DataError(fmt::format("--seed takes a number, not {}", text));
            options.seed = static_cast<std::uint64_t>(*seed);
        } else if (argument == "--screen") {
            const std::string_view text = reader.Value();
            const std::vector<std::string_view> sides = Split(text, 'x');
            // Both sides stay empty unless the text splits into exactly two, so "750" and "1x2x3"
            // fail the same check as "ax5".
            const std::optional<int> width = sides.size() == 2 ? ParseInt(sides[0]) : std::nullopt;
            const std::optional<int> height = sides.size() == 2 ? ParseInt(sides[1]) : std::nullopt;
            if (!width || !height || *width <= 0 || *height <= 0) {
                throw DataError(fmt::format("--screen takes WIDTHxHEIGHT, not {}", text));
            }
            // The size has no option field of its own: "750x1334" becomes the settings
            // `screen.width=750` and `screen.height=1334`, in line with those from `--set`.
            options.settings.push_back(fmt::format("screen.width={}", *width));
            options.settings.push_back(fmt::format("screen.height={}", *height));
        } else if (argument == "--now") {
            const std::string_view text = reader.Value();
            const std::optional<std::int64_t> now = ParseInt64(text);
            if (!now) throw DataError(fmt::format("--now takes Unix milliseconds, not {}", text));
            options.now = now;
        } else if (argument == "--set") {
            auto [key, value] = reader.Assignment();
            options.settings.push_back(fmt::format("{}={}", key, value));
        } else if (argument == "--pref") {
            auto [key, text] = reader.Assignment();
            const std::optional<int> number = ParseInt(text);
            if (!number) throw DataError(fmt::format("--pref {} takes a whole number", key));
            options.intPrefs.emplace_back(std::move(key), *number);
        } else if (argument == "--text-pref") {
            options.textPrefs.push_back(reader.Assignment());
        } else if (!argument->starts_with("--") && !options.script) {
            // The first argument without two dashes is the script; a second one falls through to
            // the error below.
            options.script = std::filesystem::path(*argument);
        } else {
            throw DataError(fmt::format("unknown option {}", *argument));
        }
    }
    return options;
}

PlaytestOptions ParsePlaytestOptions(const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    pointers.reserve(arguments.size());
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    // The vector of pointers converts to a span, so this calls the overload above and not itself.
    // The pointers borrow from `arguments`, which outlives the call.
    return ParsePlaytestOptions(pointers);
}

// The defaults in brackets are plain text, so a default changed elsewhere has to be changed here
// by hand, and a new option needs its own line.
std::string PlaytestUsage() {
    return "usage: playtest [options] [SCRIPT]\n"
           "  Plays the game with no display, one command a line from SCRIPT or standard input,\n"
           "  and answers each with one line of JSON.\n"
           "  --data-dir DIR          the player's folder (a new temporary one by default)\n"
           "  --seed N                the random seed (1)\n"
           "  --screen WxH            the screen (750x1334)\n"
           "  --now UNIX_MS           the wall clock at the first frame\n"
           "  --set KEY=VALUE         a setting\n"
           "  --pref KEY=INT          a stored entry, written before the game starts\n"
           "  --text-pref KEY=TEXT    the same, for a text\n";
}

/// The open form of that path, not closing; null if there is none.
CUIForm* OpenForm(std::string_view path) {
    if (!CUIManager::HasInstance()) return nullptr;
    CUIForm* form = CUIManager::Instance()->GetUnClosedForm(path);
    return form && !form->IsNeedClose() ? form : nullptr;
}

/// The node at CHILD under the open form FORM, as the commands name them.
Node& FormChild(std::string_view& rest) {
    const std::string_view path = NextWord(rest);
    if (path.empty()) throw CommandError("a form path is needed");
    CUIForm* form = OpenForm(path);
    if (!form) throw CommandError(fmt::format("the form {} is not open", path));
    const std::string_view child = NextWord(rest);
    // Without a child the form's own node is meant, so `tap` and `node` also work on a whole form.
    if (child.empty()) return form->GetNode();
    const Ref<Node> node = form->GetNode().Find(child);
    if (!node) throw CommandError(fmt::format("{} has no {}", path, child));
    // The local `Ref` ends here, and the form's tree is what keeps the node. Callers should be
    // done with the reference before they run a frame, which may remove the node.
    return *node;
}

/// The running game and what the commands keep between them.
struct Playtest::Game final : PlaytestDriver {
    // Members are initialised in the order of their declaration, not of this list. `chance`,
    // `clock` and `playerFolder` read `options`, and `playerFolder` also reads `temporary`, so
    // those two must stay declared before them.
    explicit Game(PlaytestOptions chosen)
        : options(std::move(chosen)),
          chance(options.seed ^ kMonkeySeed),
          clock(options.now.value_or(SteppedClock::kDefaultStart)),
          playerFolder(options.dataDir ? *options.dataDir : temporary.Path()),
          logListener([this](const LogLine& line) {
              // `TakeLogLines` takes the same lock, so a line logged from another thread cannot
              // collide with the list being handed out.
              const std::lock_guard lock(logMutex);
              logLines.push_back(line.text);
          }) {
        const std::filesystem::path data = FindDataFolder();
        // A scripted run records links rather than open a browser, unless told otherwise.
        std::vector<std::string> assignments{"host.openLinks=false"};
        // The chosen settings come after the default above, so that one for the same key can
        // replace it.
        assignments.insert(assignments.end(), options.settings.begin(), options.settings.end());
        Settings settings = LoadSettings(data, assignments);
        // Built before the engine because the next statement moves `settings` away.
        host = std::make_unique<DesktopHost>(settings, playerFolder);
        engine = std::make_unique<Engine>(
            EngineSetup{data, playerFolder, std::move(settings), options.seed}, clock);
        host->Attach();
        Prefs::Open();
        // The entries go in after the store is opened and before `StartGame`, so the game finds
        // them from its first read, as if left by an earlier session.
        for (const auto& [key, value] : options.intPrefs) Prefs::SetInt(key, value);
        for (const auto& [key, value] : options.textPrefs) Prefs::SetString(key, value);
        StartGame();
    }

    /// Runs one frame of a sixtieth of a second, after the network has answered what it can.
    void Frame() override {
        // Waiting in real time before the clock steps keeps replies from depending on how fast the
        // network is: a reply that comes within the limit is there for this frame.
        if (HttpClient* client = HttpClient::Existing()) client->AwaitReplies(kNetworkWait);
        clock.Advance();
        // Real time, unlike the stepped `clock`, and taken around `RunFrame` alone, so neither the
        // network wait nor the observer counts as the frame's work.
        const auto begun = std::chrono::steady_clock::now();
        engine->RunFrame();
        frameWork.push_back(std::chrono::steady_clock::now() - begun);
        if (frameObserver) frameObserver();
    }

    void Pointer(PointerInput::Phase phase, Vec2 position) override {
        // Each phase gets a frame of its own, so the game sees a press and its release in two
        // separate frames.
        Input::Instance().Push(PointerInput{phase, position, PointerInput::kMouse});
        Frame();
    }

    HostControl& Host() override { return host->Control(); }

    void Shot(const std::filesystem::path& file) {
        Renderer& renderer = Renderer::Instance();
        // The context is opened at the first shot and then kept, so a run that takes no shots
        // needs none.
        if (!renderer.HasContext()) renderer.Attach(OpenOffscreenContext());
        WritePng(file, renderer.DrawScreen());
    }

    std::vector<std::string> TakeLogLines() {
        const std::lock_guard lock(logMutex);
        // Hands the lines over and leaves an empty list, so each line is reported once.
        return std::exchange(logLines, {});
    }

    void Quit() {
        // Makes a second call do nothing, which `quit` followed by `Finish` and then the
        // destructor relies on.
        if (!engine) return;
        engine->Quit();
        engine.reset();
    }

    PlaytestOptions options;
    // Called after each frame, outside its timing; may be empty.
    std::function<void()> frameObserver;
    /// The monkey's own, so that its moves do not change the game's chance.
    RandomGenerator chance;
    /// The real time that each frame's work took, since `frames` last asked.
    std::vector<std::chrono::steady_clock::duration> frameWork;
    // Declared before the host and the engine, so it is destroyed after them and the folder
    // outlasts those that use it.
    TemporaryFolder temporary;
    SteppedClock clock;
    std::filesystem::path playerFolder;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    // Its callback uses the mutex and the lines, so it is declared after both and goes before
    // them. The engine and the host go earlier still, so lines they log while closing are still
    // received.
    Logger::Listener logListener;
    /// Before the engine, which it must outlive.
    std::unique_ptr<DesktopHost> host;
    // Null once the game has quit; `HasQuit` tests just this.
    std::unique_ptr<Engine> engine;
};

namespace {

/// The word that names a choice in a table of them; none if it names none.
template <class Choice, std::size_t kCount>
std::optional<Choice> Named(const std::pair<std::string_view, Choice> (&table)[kCount],
                            std::string_view word) {
    for (const auto& [name, choice] : table) {
        if (name == word) return choice;
    }
    return std::nullopt;
}

/// Carries out "answer SERVICE WORD".
void ChooseAnswer(HostControl& control, std::string_view service, std::string_view word) {
    constexpr std::pair<std::string_view, AdAnswer> kAds[] = {
        {"reward", AdAnswer::Reward}, {"skip", AdAnswer::Skip}, {"hold", AdAnswer::Hold}};
    constexpr std::pair<std::string_view, BillingAnswer> kBilling[] = {
        {"grant", BillingAnswer::Grant},
        {"cancel", BillingAnswer::Cancel},
        {"hold", BillingAnswer::Hold}};
    constexpr std::pair<std::string_view, NetworkAnswer> kNetwork[] = {
        {"pass", NetworkAnswer::Pass},
        {"fail", NetworkAnswer::Fail},
        {"hold", NetworkAnswer::Hold}};
    // A known service with an unknown word falls out of its branch and ends in the same error as
    // an unknown service.
    if (service == "ads") {
        if (const auto answer = Named(kAds, word)) return control.SetAds(*answer);
    } else if (service == "billing") {
        if (const auto answer = Named(kBilling, word)) return control.SetBilling(*answer);
    } else if (service == "network") {
        if (const auto answer = Named(kNetwork, word)) return control.SetNetwork(*answer);
    }
    throw CommandError(fmt::format(
        "answer takes ads reward|skip|hold, billing grant|cancel|hold or network pass|fail|hold, "
        "not \"{} {}\"",
        service, word));
}

}  // namespace

Playtest::Playtest(PlaytestOptions options) : m_game(std::make_unique<Game>(std::move(options))) {}

Playtest::~Playtest() {
    // Quits the game if nobody has; after an earlier `Finish` there is nothing left to stop, and
    // the result is dropped.
    Finish();
}

void Playtest::OnFrame(std::function<void()> observer) {
    m_game->frameObserver = std::move(observer);
}

bool Playtest::HasQuit() const {
    return !m_game->engine;
}

int Playtest::Finish() {
    // The game quits before the count is read, so an exception that escapes during shutdown also
    // turns the result to 1.
    m_game->Quit();
    return EscapedExceptionCount() == 0 ? 0 : 1;
}

// Each branch takes the words it needs off `rest`, and words left over are ignored. Whatever a
// branch throws as a `std::exception` ends up in the answer, not with the caller.
std::string Playtest::Run(std::string_view command) {
    Answer answer;
    answer["ok"] = true;
    std::string_view rest = command;
    const std::string_view name = NextWord(rest);
    Game& game = *m_game;
    try {
        // Thrown inside the `try`, so a command after `quit` gets an ordinary failed answer and no
        // branch meets a null engine.
        if (HasQuit()) throw CommandError("the game has quit");
        if (name == "wait") {
            game.RunFor(NumberArgument(rest, "the time"));
        } else if (name == "press" || name == "move" || name == "release") {
            // Both numbers are read before any input is sent, so a bad y leaves the game
            // untouched.
            const double x = NumberArgument(rest, "x");
            const double y = NumberArgument(rest, "y");
            const PointerInput::Phase phase = name == "press"  ? PointerInput::Phase::Down
                                              : name == "move" ? PointerInput::Phase::Move
                                                               : PointerInput::Phase::Up;
            game.Pointer(phase, Vec2(static_cast<float>(x), static_cast<float>(y)));
        } else if (name == "type") {
            // The rest of the line, spaces and all, as the keyboard would send it.
            Input::Instance().Push(TextInput{std::string(rest), false});
            game.Frame();
        } else if (name == "pref") {
            const std::string key(NextWord(rest));
            if (key.empty()) throw CommandError("pref needs a key");
            if (!Prefs::Has(key)) {
                answer["value"] = nullptr;
            } else if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) {
                // The entry was read with two different defaults and gave the same number, so it
                // holds a number. A text would give back the defaults, 0 and 1, and goes to the
                // branch below.
                answer["value"] = Prefs::GetInt(key);
            } else {
                answer["value"] = Prefs::GetString(key);
            }
        } else if (name == "log") {
            answer["lines"] = game.TakeLogLines();
        } else if (name == "host") {
            Answer calls = Answer::array();
            for (const HostCall& call : game.host->Control().TakeCalls()) {
                // Parsed again so that each call nests as JSON within the answer rather than as a
                // quoted string.
                calls.push_back(Answer::parse(call.ToJson()));
            }
            answer["calls"] = std::move(calls);
        } else if (name == "answer") {
            // Taken in a statement of its own: the order in which arguments are evaluated is not
            // fixed, so two `NextWord` calls in the call below could swap service and word.
            const std::string_view service = NextWord(rest);
            ChooseAnswer(game.host->Control(), service, NextWord(rest));
        } else if (name == "deliver") {
            game.host->Control().DeliverHeld();
        } else if (name == "clock") {
            const double seconds = NumberArgument(rest, "the time");
            // Seconds become whole milliseconds, so 1.5 shifts the clock by 1500. No frame runs
            // here; the game meets the new time at its next one.
            game.clock.ShiftWallClock(
                std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000))));
        } else if (name == "shot") {
            const std::string_view file = NextWord(rest);
            if (file.empty()) throw CommandError("shot needs a file");
            game.Shot(std::filesystem::path(file));
        } else if (name == "forms") {
            std::vector<std::string> paths;
            if (CUIManager::HasInstance()) {
                for (const Ref<CUIForm>& form : CUIManager::Instance()->GetForms()) {
                    if (form && !form->IsClosed() && !form->IsNeedClose()) {
                        paths.push_back(form->GetFormPath());
                    }
                }
            }
            answer["forms"] = paths;
        } else if (name == "until") {
            const std::string path(NextWord(rest));
            if (path.empty()) throw CommandError("until needs a form path");
            const double limit = rest.empty() ? kUntilLimitMs : NumberArgument(rest, "the time");
            double waited = 0;
            // Tested before any frame runs, so a form that is already open answers 0 ms, and a
            // limit of 0 fails at once if it is not.
            while (!OpenForm(path)) {
                if (waited >= limit) {
                    throw CommandError(fmt::format("{} did not open in {} ms", path, limit));
                }
                game.Frame();
                // Counts the game's time, not real time: the default of 30000 ms is about 1800
                // frames.
                waited += kFrameMilliseconds;
            }
            answer["ms"] = std::lround(waited);
        } else if (name == "open") {
            const std::string path(NextWord(rest));
            if (path.empty()) throw CommandError("open needs a form path");
            if (!CUIManager::HasInstance() ||
                !CUIManager::Instance()->OpenForm(path, false, true, false)) {
                throw CommandError(fmt::format("the form {} cannot be opened", path));
            }
            game.Frame();
        } else if (name == "tap") {
            Node& node = FormChild(rest);
            // A hidden node still has a place on the screen, and a tap there would land on
            // whatever shows instead.
            if (!node.IsActive()) throw CommandError(fmt::format("{} is not shown", node.Path()));
            // Worked out once, before the press, so the release falls on the same point even if
            // the press moves or shrinks the node. The tap is plain pointer input, so something
            // lying in front would receive it.
            const Vec2 centre = ScreenRect::Bounds(node).Center();
            game.Pointer(PointerInput::Phase::Down, centre);
            game.Pointer(PointerInput::Phase::Up, centre);
        } else if (name == "node") {
            const Node& node = FormChild(rest);
            const Rect rect = ScreenRect::Bounds(node);
            answer["active"] = node.IsActive();
            // The corner with the smallest x and y, then width and height.
            answer["rect"] = {rect.min.x, rect.min.y, rect.size.x, rect.size.y};
            // The text, sprite and fill appear in the answer only for a node that has them, so a
            // script should expect the keys to be absent.
            if (const Ref<Label> label = node.GetComponent<Label>()) answer["text"] = label->Text();
            if (const Ref<SpriteImage> image = node.GetComponent<SpriteImage>()) {
                if (const std::shared_ptr<const Sprite>& sprite = image->GetSprite()) {
                    answer["sprite"] = sprite->name;
                }
                if (image->Type() == ImageType::Filled) answer["fill"] = image->FillAmount();
            }
        } else if (name == "board") {
            const std::optional<BoardView> board = ReadBoard();
            if (!board) throw CommandError("no level is on the board");
            Answer items = Answer::array();
            for (const BoardItem& item : board->items) {
                // Items out of reach are listed too, marked by `reachable`. The points are rounded
                // to whole pixels.
                items.push_back({{"kind", item.kind},
                                 {"x", std::round(item.point.x)},
                                 {"y", std::round(item.point.y)},
                                 {"reachable", item.reachable}});
            }
            answer["items"] = std::move(items);
            answer["row"] = board->row;
        } else if (name == "pick") {
            const std::string_view word = NextWord(rest);
            const std::optional<int> kind = ParseInt(word);
            if (!kind) throw CommandError(fmt::format("pick takes a kind, not \"{}\"", word));
            const PickOutcome picked = PickKind(game, *kind);
            answer["x"] = std::round(picked.point.x);
            answer["y"] = std::round(picked.point.y);
            answer["sent"] = picked.sent;
        } else if (name == "win") {
            const WinOutcome won = WinLevel(game);
            answer["ms"] = std::lround(won.milliseconds);
            answer["taps"] = won.taps;
            answer["boosters"] = won.boosters;
        } else if (name == "monkey") {
            const double count = NumberArgument(rest, "the count");
            if (count < 0) throw CommandError("monkey takes a count of 0 or more");
            // The generator lives in `Game`, so a second `monkey 50` carries on with new moves
            // instead of repeating the first. A fraction in the count is cut off: 2.7 does 2
            // actions.
            const MonkeyOutcome done = RunMonkey(game, game.chance, static_cast<int>(count));
            answer["buttons"] = done.buttonTaps;
            answer["items"] = done.itemTaps;
            answer["taps"] = done.blindTaps;
            answer["drags"] = done.drags;
            answer["waits"] = done.waits;
            answer["answers"] = done.answers;
        } else if (name == "frames") {
            using Milliseconds = std::chrono::duration<double, std::milli>;
            // Empties the list, so the next `frames` covers just the frames run after this one.
            const auto work = std::exchange(game.frameWork, {});
            Milliseconds longest{0};
            Milliseconds total{0};
            std::size_t longestAt = 0;
            for (std::size_t i = 0; i < work.size(); ++i) {
                total += work[i];
                // Strictly greater, so of equal frames the first is named. The index counts from 0
                // since the last `frames`, and stays 0 when there were none.
                if (work[i] > longest) {
                    longest = work[i];
                    longestAt = i;
                }
            }
            answer["count"] = work.size();
            // Rounds to two decimals: 16.6789 becomes 1667.89, then 1668, then 16.68.
            answer["longest_ms"] = std::round(longest.count() * 100) / 100;
            answer["longest_at"] = longestAt;
            // Without frames the mean is given as 0, as there is nothing to divide by.
            answer["mean_ms"] =
                work.empty() ? 0.0 : std::round(total.count() / work.size() * 100) / 100;
        } else if (name == "quit") {
            game.Quit();
        } else {
            throw CommandError(fmt::format("unknown command \"{}\"", name));
        }
    } catch (const std::exception& error) {
        // Overwrites the value set at the start, so `ok` keeps its place at the front of the
        // ordered object. Fields filled in before the failure stay beside the error.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // An indent of -1 keeps the answer on one line, as line breaks within texts are escaped. Bytes
    // that are not valid UTF-8, from a log line or a quoted command, are replaced, where the
    // default handler would throw out of `Run`.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plume
