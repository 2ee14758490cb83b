/*
 * Plays the game against a local ranking service that spoils one chosen reply, and judges whether
 * the game recovers. ChooseSpoil draws the request and its damage from the seed, SpoilingService
 * counts requests by path and swaps in the spoiled reply when the count matches, and Player sends
 * text commands to the game and keeps the first failure. The counts are shared by the server's
 * threads and the test, so a mutex guards them. The service must listen before the game starts,
 * because its port goes into the game's arguments, and it must outlive the Playtest that calls it.
 */
#include "playtest/soak_ranking_replies.h"

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/random.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"
#include "engine/net/http_request.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "gameplay/player/player_data.h"
#include "playtest/playtest.h"
#include "playtest/soak.h"
#include "playtest/soak_damage.h"

namespace plume {

namespace {

using Reply = nlohmann::json;

/// The cipher's key that the game and this service share.
constexpr std::string_view kKey = "soakRank";
// Both paths serve as keys: handlers, request counts and the spoil are matched by them. The
// handlers keep views of them, which works because constants live as long as the program.
constexpr std::string_view kListPath = "/game/ranklist/send";
constexpr std::string_view kRenamePath = "/game/ranklist/updateName";
constexpr int kSuccess = 20000;
/// The best row of every sound list.
constexpr std::string_view kBestName = "Soak One";
constexpr std::string_view kNewName = "Grace";
/// The list's requests: the loading screen's, then the page's first.
constexpr int kListAtStart = 1;
// Counted by the service from 1 for the list's path alone, so a rename in between does not shift
// it.
constexpr int kListOnPage = 2;

constexpr std::string_view kRankTab = "Tab/Bottom/Rank";
constexpr std::string_view kHomeTab = "Tab/Bottom/Home";
constexpr std::string_view kPageError = "Bg/Rank/Bg/Error";
constexpr std::string_view kFirstRowName = "Bg/Rank/Bg/ScrollView/Viewport/Content/#0/NameText";
constexpr std::string_view kEditButton = "Bg/Rank/Bg/SelfItem/EditBtn";

/// Milliseconds for a reply to arrive and be shown.
constexpr int kReplyMs = 1500;

// What goes over the wire for one request; the defaults make a successful status with no body.
struct ServedReply {
    int status = 200;
    std::string body;
};

/// The one reply that is spoiled: the `request`th to the path, from 1.
struct Spoil {
    std::string_view path;
    int request = 1;
    ServedReply reply;
    std::string what;
};

// Four rows in falling order of score, with kBestName on top, where CheckPage looks for it. Scores
// go out as texts: the first row has "4000", country "de" and the id soak-device-1.
std::string SoundList() {
    Reply rows = Reply::array();
    const std::pair<std::string_view, int> players[] = {
        {kBestName, 4000}, {"Soak Two", 3500}, {"Soak Three", 3000}, {"Soak Four", 20}};
    for (std::size_t i = 0; i < std::size(players); ++i) {
        rows.push_back({{"country", i % 2 == 0 ? "de" : "br"},
                        {"score", std::to_string(players[i].second)},
                        {"userName", players[i].first},
                        {"mobileId", fmt::format("soak-device-{}", i + 1)}});
    }
    return Reply{{"rankList", rows}}.dump();
}

// Encrypts first and encodes afterwards, so the result is plain ASCII that needs no escaping
// inside a JSON string.
std::string Encrypted(std::string_view text, std::string_view key = kKey) {
    return EncodeBase64(Des::EncryptEcb(AsBytes(text), AsBytes(key)));
}

/// Written by hand, so that spoiled bytes of the content go out as they are.
std::string Envelope(const Reply& code, std::string_view content) {
    // The code is dumped as JSON, so a text gets its quotes and null stays bare, while the content
    // is pasted in unescaped. An empty content with the code 20000 gives
    // {"code":20000,"content":""}. A quote among spoiled bytes would end the string early and so
    // break the envelope too.
    return fmt::format(R"({{"code":{},"content":"{}"}})", code.dump(), content);
}

/// The content of a sound reply: the list, encrypted, or nothing for a rename.
std::string SoundContent(std::string_view path) {
    return path == kListPath ? Encrypted(SoundList()) : "";
}

ServedReply Sound(std::string_view path) {
    return {200, Envelope(kSuccess, SoundContent(path))};
}

template <class Table>
auto Any(RandomGenerator& chance, const Table& table) {
    // Returns a copy, so a table made just for the call, as with the statuses below, may be gone
    // afterwards.
    return table[static_cast<std::size_t>(chance.Range(0, static_cast<int>(std::size(table))))];
}

/// A reply that is wrong as a whole: a failed status, no body, one too long for the client, or
/// a code other than success.
ServedReply WrongReply(RandomGenerator& chance, std::string_view path, std::string& what) {
    switch (chance.Range(0, 4)) {
        case 0: {
            // The body stays sound, so the status alone tells the game that the request failed.
            const int status = Any(chance, std::to_array({500, 503, 404, 401, 302, 204}));
            what = fmt::format("status {} with a sound body", status);
            return {status, Sound(path).body};
        }
        case 1:
            what = "an empty body";
            return {200, ""};
        case 2:
            what = "a body one byte longer than the client takes";
            // Exactly one byte over the limit, which tests the boundary itself. It follows the
            // client's own constant, so a changed limit needs no change here.
            return {200, std::string(HttpRequest::kDefaultReplyLimit + 1, ' ')};
        default: {
            // Some codes come close to success: 20000x begins with its digits, and 20000.5 becomes
            // 20000 when cut to an integer. The content stays sound, so a game that misreads the
            // code would find a usable list behind it.
            const Reply codes[] = {40001, 50001, 0, -20000, "20000x", 20000.5, nullptr};
            const Reply code = Any(chance, codes);
            what = fmt::format("the code {}", code.dump());
            return {200, Envelope(code, SoundContent(path))};
        }
    }
}

// Spoils a rename one time in three, else a list. The damage can sit at several depths: the whole
// reply, the envelope, the encrypted content or the list within it. Each needs the layers around
// it rebuilt soundly, so that the game gets as far as the damaged one.
Spoil ChooseSpoil(RandomGenerator& chance) {
    const bool rename = chance.Range(0, 3) == 0;
    Spoil spoil;
    spoil.path = rename ? kRenamePath : kListPath;
    // A rename spoils its first request, so the second try in CheckRename gets a sound answer. For
    // a list the exclusive bound makes the draw 1 or 2: the request at the start or the one on the
    // page.
    spoil.request = rename ? 1 : chance.Range(kListAtStart, kListOnPage + 1);
    const std::string list = SoundList();
    const std::string content = SoundContent(spoil.path);
    const Reply envelope = {{"code", kSuccess}, {"content", content}};
    std::string what;
    DamagedText damaged;
    // A rename has an empty content, so it draws from 0 to 3 and never reaches the cases that
    // damage a list. A list draws from 0 to 7, where 7 is the default.
    switch (chance.Range(0, rename ? 4 : 8)) {
        case 0:
            damaged = DamageValue(chance, envelope);
            what = "the envelope's " + damaged.what;
            spoil.reply = {200, damaged.text};
            break;
        case 1:
            damaged = DamageBytes(chance, envelope.dump());
            what = "the envelope " + damaged.what;
            spoil.reply = {200, damaged.text};
            break;
        case 2:
        case 3:
            spoil.reply = WrongReply(chance, spoil.path, what);
            break;
        case 4:
        case 5:
            // Half the time the damage is aimed at the first row through its JSON pointer, the
            // very row whose name CheckPage reads.
            damaged =
                DamageValue(chance, Reply::parse(list),
                            chance.Range(0, 2) == 0 ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"/rankList/0"});
            what = "the list's " + damaged.what;
            // Encrypted again after the damage, so decryption succeeds and the fault shows only
            // when the game reads the JSON inside.
            spoil.reply = {200, Envelope(kSuccess, Encrypted(damaged.text))};
            break;
        case 6:
            damaged = DamageBytes(chance, list);
            what = "the list's text " + damaged.what;
            spoil.reply = {200, Envelope(kSuccess, Encrypted(damaged.text))};
            break;
        default:
            switch (chance.Range(0, 3)) {
                case 0:
                    damaged = DamageBytes(chance, content);
                    what = "the content " + damaged.what;
                    break;
                case 1:
                    // The same encrypted bytes as in a sound reply; only the characters that stand
                    // for 62 and 63 differ between the alphabets.
                    damaged.text = EncodeBase64(Des::EncryptEcb(AsBytes(list), AsBytes(kKey)),
                                                Base64Alphabet::UrlSafe);
                    what = "the content in the other Base64 alphabet";
                    break;
                default:
                    // This key has eight bytes like kKey, as DES requires, so the reply is well
                    // formed and only its decrypted text comes out wrong.
                    damaged.text = Encrypted(list, "otherKey");
                    what = "the content under another key";
                    break;
            }
            spoil.reply = {200, Envelope(kSuccess, damaged.text)};
            break;
    }
    const std::string_view which = rename                          ? "the answer to a rename"
                                   : spoil.request == kListAtStart ? "the list at the start"
                                                                   : "the list on the page";
    // Puts the request before the damage, as in: the list on the page: an empty body.
    spoil.what = fmt::format("{}: {}", which, what);
    return spoil;
}

/// A ranking service on 127.0.0.1 that answers every request soundly but the spoiled one.
class SpoilingService {
public:
    // The order matters: handlers first, then the port, then the thread that listens on it. It
    // returns only when the server is running, so the game's first request cannot come too early.
    // A failed bind throws before the thread starts, which leaves nothing to join.
    explicit SpoilingService(Spoil spoil) : m_spoil(std::move(spoil)) {
        for (const std::string_view path : {kListPath, kRenamePath}) {
            m_http.Post(std::string(path),
                        [this, path](const httplib::Request&, httplib::Response& response) {
                            Answer(path, response);
                        });
        }
        const int port = m_http.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the spoiling service cannot bind to 127.0.0.1");
        m_url = fmt::format("http://127.0.0.1:{}", port);
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }
    // The handlers and the thread hold `this`, so the object must stay where it was built;
    // deleting the copies rules out moves too.
    SpoilingService(const SpoilingService&) = delete;
    SpoilingService& operator=(const SpoilingService&) = delete;
    // Stops the server and waits for its thread before the members go. A std::thread destroyed
    // while still joinable would end the program.
    ~SpoilingService() {
        m_http.stop();
        m_thread.join();
    }

    const std::string& Url() const { return m_url; }

    /// Whether the spoiled reply has gone out.
    bool Spoiled() const {
        const std::lock_guard lock(m_mutex);
        const auto found = m_requests.find(m_spoil.path);
        // Uses "at least", since later requests raise the count beyond the spoiled one. A path
        // never asked for has no entry and counts as not spoiled.
        return found != m_requests.end() && found->second >= m_spoil.request;
    }

private:
    void Answer(std::string_view path, httplib::Response& response) {
        const std::lock_guard lock(m_mutex);
        // Counted under the lock, so two requests at once get different numbers and no more than
        // one of them can match the spoil. The first request to a path makes its entry, which
        // starts at 0 and becomes 1 here.
        const int count = ++m_requests[std::string(path)];
        const ServedReply reply =
            path == m_spoil.path && count == m_spoil.request ? m_spoil.reply : Sound(path);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    Spoil m_spoil;
    httplib::Server m_http;
    std::string m_url;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    // std::less<> lets Spoiled look up a string_view without making a string.
    std::map<std::string, int, std::less<>> m_requests;
};

/// Runs commands, keeping the first that failed as the fault.
struct Player {
    Playtest& playtest;
    std::string fault;

    Reply Do(const std::string& command) {
        Reply answer = Reply::parse(playtest.Run(command));
        // An answer without "ok" reads as null and so counts as failed. A failure does not stop
        // the later commands, but only the first is kept, as the others may merely follow from it.
        if (answer["ok"] != true && fault.empty()) {
            fault = fmt::format("\"{}\" failed: {}", command, answer.value("error", ""));
        }
        return answer;
    }

    Reply Node(std::string_view form, std::string_view child) {
        return Do(fmt::format("node {} {}", form, child));
    }

    bool IsOpen(std::string_view form) {
        const Reply forms = Do("forms");
        for (const Reply& path : forms["forms"]) {
            if (path == form) return true;
        }
        return false;
    }
};

/// The page after a spoiled list: the error view while no list has ever come, else the sound
/// list that the next visit brought.
void CheckPage(Player& player) {
    const std::string_view menu = UIFormName::Canvas_Main;
    // Leaves the page and comes back, because the check is about the visit after the one that may
    // have met the spoiled list.
    player.Do(fmt::format("tap {} {}", menu, kHomeTab));
    player.Do("wait 600");
    player.Do(fmt::format("tap {} {}", menu, kRankTab));
    player.Do(fmt::format("wait {}", kReplyMs));
    const bool errorShown = player.Node(menu, kPageError)["active"] == true;
    // Asks the game's own data whether a list was ever taken. Without one the error view must
    // show; with one, even from an earlier request, it must not.
    if (!PlayerDataManger::Instance().rankDTO) {
        if (!errorShown && player.fault.empty()) player.fault = "no list came, and no error shows";
        return;
    }
    if (errorShown && player.fault.empty()) {
        player.fault = "the page shows its error after a sound list";
        return;
    }
    // Compares the row with kBestName, so a list that was accepted but filled the page with
    // damaged values is caught as well.
    const Reply name = player.Node(menu, kFirstRowName);
    if (name.value("text", "") != kBestName && player.fault.empty()) {
        player.fault = fmt::format("the first row shows {} after a sound list", name.dump());
    }
}

/// The editor after a spoiled answer: it took the name, or takes it at the next try.
void CheckRename(Player& player) {
    const std::string_view menu = UIFormName::Canvas_Main;
    const std::string_view editor = UIFormName::Canvas_RankEditor;
    player.Do(fmt::format("tap {} {}", menu, kEditButton));
    player.Do(fmt::format("until {} 3000", editor));
    player.Do("wait 500");
    player.Do(fmt::format("tap {} Bg/InputField", editor));
    player.Do(fmt::format("type {}", kNewName));
    player.Do(fmt::format("tap {} Bg/SaveBtn", editor));
    player.Do(fmt::format("wait {}", kReplyMs));
    // An editor still open means that the name was not taken, so it saves once more; this is the
    // second rename and gets a sound answer. If the spoiled answer was accepted after all, the
    // editor has closed and no second try is needed.
    if (player.IsOpen(editor)) {
        player.Do(fmt::format("tap {} Bg/SaveBtn", editor));
        player.Do(fmt::format("wait {}", kReplyMs));
    }
    // The checks below set the fault without looking at it, so an earlier failure must leave here
    // to be kept.
    if (!player.fault.empty()) return;
    if (player.IsOpen(editor)) {
        player.fault = "the editor did not take the name at the next try";
    } else if (const Reply name = player.Do(fmt::format("pref {}", KeyName::NickName));
               name["value"] != kNewName) {
        player.fault = fmt::format("the stored name is {}", name["value"].dump());
    }
}

}  // namespace

// Keeps the first fault in a fixed order: the commands and checks, the game's own fault, an
// escaped exception, then Finish. It catches nothing itself, so an exception from the service or
// the Playtest reaches the caller.
MutationRun SoakRankingReply(std::uint64_t seed) {
    RandomGenerator chance(seed);
    Spoil spoil = ChooseSpoil(chance);
    MutationRun run{.what = spoil.what, .fault = {}};
    // Taken, like `what` above, before the spoil is moved into the service; after that its content
    // can no longer be relied on.
    const bool rename = spoil.path == kRenamePath;
    // Declared before the Playtest and so destroyed after it, which keeps the service answering
    // for as long as the game may ask.
    const SpoilingService service(std::move(spoil));

    std::vector<std::string> arguments = SoakArguments(SoakStart::LevelThirty, seed);
    for (const std::string& setting :
         {"ranking.url=" + service.Url(), fmt::format("ranking.key={}", kKey)}) {
        arguments.emplace_back("--set");
        arguments.push_back(setting);
    }
    // Early enough that no chest opens over the menu; and the editor would open by itself at
    // the page's first showing.
    for (const std::string& pref : {fmt::format("{}=2", KeyName::gameLevel),
                                    fmt::format("{}=1", KeyName::FirstShowRankEditor)}) {
        arguments.emplace_back("--pref");
        arguments.push_back(pref);
    }
    Playtest playtest(ParsePlaytestOptions(arguments));
    Player player{playtest, {}};
    player.Do(fmt::format("until {}", UIFormName::Canvas_Main));
    // Gives the loading screen's list time to arrive before the page asks for its own, which keeps
    // the two requests apart as numbers 1 and 2.
    player.Do(fmt::format("wait {}", kReplyMs));
    player.Do(fmt::format("tap {} {}", UIFormName::Canvas_Main, kRankTab));
    player.Do(fmt::format("wait {}", kReplyMs));
    if (rename) {
        CheckRename(player);
    } else {
        CheckPage(player);
    }
    // A run in which the game never met the damage would prove nothing, so it counts as a fault
    // and not as a pass.
    if (player.fault.empty() && !service.Spoiled())
        player.fault = "the spoiled reply never went out";
    player.Do(fmt::format("tap {} {}", UIFormName::Canvas_Main, kHomeTab));
    // Plays on from the home tab to see that the damage left no lasting harm. The answer is not
    // checked here; trouble shows in the checks that follow.
    playtest.Run("monkey 60");
    run.fault = player.fault;
    if (run.fault.empty()) run.fault = GameFault();
    if (EscapedExceptionCount() > 0 && run.fault.empty()) run.fault = "an exception left the game";
    // Finish stands first so that it runs even when a fault is already known; with the operands
    // swapped, the short circuit would skip it.
    if (playtest.Finish() != 0 && run.fault.empty())
        run.fault = "an exception left a hook or a timer";
    return run;
}

}  // namespace plume
