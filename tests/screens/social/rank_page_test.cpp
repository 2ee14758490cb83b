// The ranking page inside a small form of its own, against the ranking service on this machine
// over real TLS: the stored list at once, the fresh one after it, the own row, the medals, the
// failures, and replies that come after the page has gone.

#include "screens/social/rank_page.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "host/ranking_table.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/form_names.h"
#include "gameplay/player/player_data.h"
#include "screens/social/rank_item.h"
#include "screens/social/social_world.h"
#include "support/loopback.h"

namespace plume::test {
namespace {

// The constructor registers the template under this path and Open() asks the form manager for the
// same one, so the two must not drift apart.
constexpr const char* kPagePath = "UIForm/Canvas_RankTest";

/// The page as the main menu holds it, with the menu's loading mask beside it.
constexpr const char* kPageForm = R"({
    "layer": 5,
    "components": { "Canvas": {},
                    "CanvasScaler": { "scaleMode": "ScaleWithScreenSize",
                                      "referenceResolution": [750, 1334],
                                      "matchWidthOrHeight": 0 },
                    "OrvelGraphicRaycaster": { "raycastMode": "Vantor" }, "CUIForm": {} },
    "children": [
        { "name": "Backdrop", "anchor": "bottom", "pivot": [0.5, 0], "size": [750, 1700],
          "components": { "Image": { "sprite": "Atlas/home/backdrop" } } },
        { "name": "Rank", "use": "UIForm/Parts/RankPage" },
        { "name": "LoadMask", "active": false, "anchor": "stretch", "inset": [0, 0, 0, 0] }
    ]
})";

// Scores fall by ten per place: place 0 has 10000, place 3 has 9970. Without an id the entry gets
// one built from its place, and PageWorld::Replied() depends on the first being "stored-device-0".
RankCofigDTO Entry(int place, std::string mobileId = {}) {
    return {.country = "fr",
            .score = std::to_string(10000 - place * 10),
            .userName = fmt::format("stored{}", place),
            .mobileId = mobileId.empty() ? fmt::format("stored-device-{}", place) : mobileId};
}

RankDTO StoredList(int length) {
    RankDTO list;
    for (int place = 0; place < length; ++place) list.rankList.push_back(Entry(place));
    return list;
}

// Adds one page in a form of its own and a direct handle on the ranking database. Tests fill the
// table and `rankDTO` first, then call Open() and GetData(): Open() stops at Init(), so nothing is
// shown or asked for until the test says so.
class PageWorld : public SocialWorld {
public:
    // `folder` belongs to the base class, so it exists before `table` opens the database inside
    // it. The template has to be registered here, before Open() looks its path up.
    explicit PageWorld(IVec2 screen = {750, 1334}, std::vector<std::string> settings = {})
        : SocialWorld(screen, std::move(settings)), table(folder.Path() / "ranking.db") {
        UiWorld::Template(kPagePath, kPageForm);
        Prefs::SetString(KeyName::NickName, "user12345678");
        Prefs::SetString(KeyName::DefuatNickName, "user12345678");
        // The editor has been shown once already, unless a test says otherwise.
        Prefs::SetInt(KeyName::FirstShowRankEditor, 1);
    }
    // Closes the page while its form and the engine still stand, since members and the base class
    // are destroyed only after this body. A test may have reset `page` already, hence the check.
    ~PageWorld() {
        if (page) page->Close();
    }

    /// Opens the form and makes the page as the menu does.
    RankCtrl& Open() {
        Forms().OpenForm(kPagePath, false, true, false);
        form = Forms().GetForm(kPagePath)->GetNode();
        page = std::make_unique<RankCtrl>();
        page->Init(form->Require("Rank"), form->Require("LoadMask"));
        return *page;
    }
    /// Others who played before, best first from `best` down by 10.
    void Players(int count, int best) {
        // Names count from 1 and ids from 0. Players(150, 2000) therefore runs from player1,
        // "other-0", with 2000 down to player150, "other-149", with 510.
        for (int i = 0; i < count; ++i) {
            table.Report(
                RankCtrl::kRankName,
                {"de", best - i * 10, fmt::format("player{}", i + 1), fmt::format("other-{}", i)},
                i);
        }
    }
    // Reads the database rather than the page, so it notices a report even when the page ignores
    // the reply. It asks for ten rows at most, so wait only for totals below that.
    std::size_t RowsServed() { return table.Best(RankCtrl::kRankName, 10).size(); }
    // Tells a fresh list from a stored one by the id of its first entry. It holds only for tests
    // that start from StoredList(); with no list, or an empty one, it stays false.
    bool Replied() {
        const std::optional<RankDTO>& stored = PlayerDataManger::Instance().rankDTO;
        return stored && !stored->rankList.empty() &&
               stored->rankList[0].mobileId != "stored-device-0";
    }

    Node& Page(std::string_view path) const { return *page->RankGo->Require(path); }
    std::string Text(std::string_view path) const {
        return page->RankGo->Require<Label>(path)->Text();
    }
    // The index counts row objects, not places in the list, and `at` throws when fewer rows were
    // made. Once the list has scrolled, use AtPlace() to find an entry.
    Node& Row(int index) const { return *page->ItemList.at(static_cast<std::size_t>(index)); }
    std::string RowText(int index, std::string_view path) const {
        return Row(index).Require<Label>(path)->Text();
    }
    /// The row objects bound to list places, by place.
    const RankItem* AtPlace(int place) const {
        // Rows are reused, so a place has to be looked up through `selfIndex`. Hidden rows are
        // passed over because they may still carry the index of an earlier binding; a place bound
        // to no visible row gives null.
        for (const Ref<Node>& row : page->ItemList) {
            const Ref<RankItem> item = row->GetComponent<RankItem>();
            if (row->IsActiveSelf() && item->selfIndex == place) return item.Get();
        }
        return nullptr;
    }

    RankingTable table;
    Ref<Node> form;
    // Held by pointer so that a test can destroy the page before its form and before a reply
    // arrives.
    std::unique_ptr<RankCtrl> page;
};

TEST(RankPage, ShowsTheStoredListAtOnceThenTheFreshOneWithTheOwnRank) {
    PageWorld world;
    world.Players(150, 2000);
    // The player's stars put the device between the 36th and the 37th of the others.
    PlayerDataManger::Instance().Star(2000 - 36 * 10 + 5);
    PlayerDataManger::Instance().rankDTO = StoredList(12);
    RankCtrl& page = world.Open();
    page.GetData();

    // At once, from the stored list, which does not hold the device.
    world.Frame();
    // Twelve entries are stored but only ten row objects exist: the rows are a fixed pool, not one
    // per entry.
    ASSERT_EQ(page.ItemList.size(), 10U);
    EXPECT_TRUE(world.Page("Bg/ScrollView").IsActiveSelf());
    EXPECT_FALSE(world.Page("Bg/Error").IsActiveSelf());
    EXPECT_TRUE(world.Page("Bg/SelfItem").IsActiveSelf());
    EXPECT_TRUE(world.Page("Bg/TillteBg").IsActiveSelf());
    // The own row is filled even when the device is not in the list: the rank falls back to
    // "200+", while the score comes from the player's own stars, 2000 - 360 + 5 = 1645.
    EXPECT_EQ(world.Text("Bg/SelfItem/MyRankText"), "200+");
    EXPECT_EQ(world.Text("Bg/SelfItem/MyNameText"), "user12345678");
    EXPECT_EQ(world.Text("Bg/SelfItem/MyScoreText"), "1645");
    EXPECT_EQ(world.RowText(0, "NameText"), "stored0");

    ASSERT_TRUE(world.RunUntil([&] { return world.Replied(); }));
    world.Frames(2);
    // The 150 others and this device, which the request itself reported. The 36th of the others
    // has 1650 and the 37th has 1640, so 1645 lands at index 36, shown as rank 37.
    EXPECT_EQ(page.rankList.size(), 151U);
    EXPECT_EQ(page.rankList[36].mobileId, DirarOdidIze::MobileId());
    EXPECT_EQ(world.Text("Bg/SelfItem/MyRankText"), "37");

    // The first three wear their medals and show their stars beside them; the fourth does not.
    for (const int place : {0, 1, 2, 3}) {
        const RankItem* item = world.AtPlace(place);
        ASSERT_NE(item, nullptr) << place;
        const Node& row = item->GetNode();
        const bool medal = place < 3;
        SCOPED_TRACE(place);
        EXPECT_EQ(row.Require<Label>("RankingText")->Text(), std::to_string(place + 1));
        EXPECT_EQ(row.Require<Label>("NameText")->Text(), fmt::format("player{}", place + 1));
        EXPECT_EQ(row.Require("TopThreeBg")->IsActiveSelf(), medal);
        EXPECT_EQ(row.Require("LaterThreeBg")->IsActiveSelf(), !medal);
        EXPECT_EQ(row.Require("TopNumShow")->IsActiveSelf(), medal);
        EXPECT_EQ(row.Require("ScoreText")->IsActiveSelf(), !medal);
        // Just the badge of the row's own place may be lit. For the fourth row, place 3, no badge
        // equals 4, so all three must be off.
        for (int badge = 1; badge <= 3; ++badge) {
            EXPECT_EQ(row.Require("TopNumShow/" + std::to_string(badge))->IsActiveSelf(),
                      badge == place + 1);
        }
        const std::string score = std::to_string(2000 - place * 10);
        // The score moves to another label with the medal: the top three use the one under
        // TopNumShow, and the plain ScoreText is hidden for them.
        EXPECT_EQ(row.Require<Label>(medal ? "TopNumShow/TopScoreText" : "ScoreText")->Text(),
                  score);
        EXPECT_EQ(row.Require<Label>("Country/Text")->Text(), "DE");
    }

    // Selecting the page again makes no more than ten rows.
    page.CleanItem();
    page.GetData();
    world.Frames(3);
    EXPECT_EQ(page.ItemList.size(), 10U);
    // Counts the children of the content node as well as `ItemList`, so rows dropped from the
    // vector but left in the scene would be noticed.
    EXPECT_EQ(world.Page("Bg/ScrollView/Viewport/Content").ChildCount(), 10);
}

// The preference works as a latch: 0 lets the first list shown open the editor, which sets it to
// 1. The edit button ignores it.
TEST(RankPage, OpensTheNameEditorOnceAtTheFirstListAndFromItsButton) {
    PageWorld world;
    Prefs::SetInt(KeyName::FirstShowRankEditor, 0);
    PlayerDataManger::Instance().rankDTO = StoredList(3);
    RankCtrl& page = world.Open();
    page.GetData();
    world.Frames(2);
    EXPECT_NE(PageWorld::Forms().GetForm(UIFormName::Canvas_RankEditor), nullptr);
    EXPECT_EQ(Prefs::GetInt(KeyName::FirstShowRankEditor), 1);

    // The editor has to be closed first; otherwise the null check after the second GetData() could
    // not tell a form left open from one opened again.
    PageWorld::Forms().CloseForm(UIFormName::Canvas_RankEditor);
    world.Frames(2);
    page.CleanItem();
    page.GetData();
    world.Frames(2);
    EXPECT_EQ(PageWorld::Forms().GetForm(UIFormName::Canvas_RankEditor), nullptr);

    world.Tap(world.Page("Bg/SelfItem/EditBtn"));
    EXPECT_NE(PageWorld::Forms().GetForm(UIFormName::Canvas_RankEditor), nullptr);
}

// The stored list fills all ten rows, while the reply holds five entries: four players with 500
// down to 470 and the device with 10. The other five rows must be hidden, or old names would stay
// below the new list.
TEST(RankPage, AShorterRefreshHidesTheRowsPastItsEnd) {
    PageWorld world;
    world.Players(4, 500);
    PlayerDataManger::Instance().Star(10);
    PlayerDataManger::Instance().rankDTO = StoredList(30);
    RankCtrl& page = world.Open();
    page.GetData();
    world.Frame();
    int shown = 0;
    for (int row = 0; row < 10; ++row) shown += world.Row(row).IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 10);

    ASSERT_TRUE(world.RunUntil([&] { return world.Replied(); }));
    world.Frames(3);
    ASSERT_EQ(page.rankList.size(), 5U);
    std::vector<std::string> names;
    for (const Ref<Node>& row : page.ItemList) {
        if (row->IsActiveSelf()) names.push_back(row->Require<Label>("NameText")->Text());
    }
    // The order matters too: the names are gathered in `ItemList` order, which matches the list
    // order while the list is at its top.
    EXPECT_EQ(names, (std::vector<std::string>{"player1", "player2", "player3", "player4",
                                               "user12345678"}));
    EXPECT_EQ(world.Text("Bg/SelfItem/MyRankText"), "5");
}

TEST(RankPage, NoListEverReceivedShowsTheErrorViewAndAsksNothing) {
    PageWorld world;
    RankCtrl& page = world.Open();
    page.GetData();
    world.Frames(30);
    EXPECT_FALSE(world.Page("Bg/ScrollView").IsActiveSelf());
    EXPECT_TRUE(world.Page("Bg/Error").IsActiveSelf());
    EXPECT_TRUE(page.ItemList.empty());
    // A request reports the player as it asks for the list, so an empty table after thirty frames
    // shows that GetData() stopped before sending one.
    EXPECT_TRUE(world.table.Best(RankCtrl::kRankName, 10).empty()) << "nothing was reported";
}

struct Failure {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    /// Points the client somewhere that fails.
    std::function<void(PageWorld&, std::vector<std::unique_ptr<SilentPort>>&)> aim;
};

class RankPageFailure : public testing::TestWithParam<Failure> {};

TEST_P(RankPageFailure, ReplacesTheListByTheErrorView) {
    PageWorld world;
    // Owns any port that `aim` opens, so that it stays open until the test ends and not just until
    // `aim` returns.
    std::vector<std::unique_ptr<SilentPort>> keep;
    // Must come after the world is built, because its constructor calls GameInit() with the
    // default service and would undo the setting.
    GetParam().aim(world, keep);
    PlayerDataManger::Instance().rankDTO = StoredList(5);
    RankCtrl& page = world.Open();
    page.GetData();
    // Checked before a single frame runs: the stored list shows first even when the request is
    // going to fail.
    EXPECT_TRUE(world.Page("Bg/ScrollView").IsActiveSelf());
    // Each round may wait 20 ms for the network, so 300 rounds leave up to 6 seconds, well beyond
    // the 400 ms timeout that Service() sets.
    ASSERT_TRUE(world.RunUntil([&] { return world.Page("Bg/Error").IsActiveSelf(); }, 300));
    EXPECT_FALSE(world.Page("Bg/ScrollView").IsActiveSelf());
    EXPECT_EQ(PlayerDataManger::Instance().rankDTO->rankList.size(), 5U) << "the list is kept";
}

// The short timeout keeps the case without an answer quick; it has to run out within the frames
// the failure test allows.
RankingService Service(std::string url, std::string key = "Plume#01") {
    RankingService service;
    service.url = std::move(url);
    service.key = std::move(key);
    service.timeout = std::chrono::milliseconds(400);
    return service;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RankPageFailure,
    testing::Values(Failure{"NothingListens",
                            [](PageWorld&, auto&) {
                                GameHttpNet::Instance().GameInit(
                                    Service(fmt::format("https://127.0.0.1:{}", ClosedPort())));
                            }},
                    Failure{"NoAnswerInTime",
                            [](PageWorld&, auto& keep) {
                                // Kept by the test, not by this lambda: a port closed on return
                                // would turn this case into the one where nothing listens.
                                keep.push_back(std::make_unique<SilentPort>());
                                GameHttpNet::Instance().GameInit(Service(
                                    fmt::format("https://127.0.0.1:{}", keep.back()->Port())));
                            }},
                    Failure{"TheServiceRefusesTheDevice",
                            [](PageWorld&, auto&) {
                                // Starts from the current settings so that the address is that of
                                // the running service and the key alone is wrong. The failure is
                                // then a refusal, not a lost connection.
                                RankingService service =
                                    RankingService::FromSettings(Settings::Current());
                                service.key = "Wrong#01";
                                GameHttpNet::Instance().GameInit(std::move(service));
                            }}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST(RankPage, AReplyAfterTheMenuClosedTouchesNothing) {
    PageWorld world;
    world.Players(3, 900);
    PlayerDataManger::Instance().rankDTO = StoredList(2);
    RankCtrl& page = world.Open();
    page.GetData();
    // No frame runs between the request and this call, so the reply can be delivered only to a
    // page that is already closed.
    page.Close();
    EXPECT_EQ(RankCtrl::Showing(), nullptr);
    // The service still hears of the player, but the page takes no notice of its answer.
    ASSERT_TRUE(world.RunUntil([&] { return world.RowsServed() == 4; }));
    world.Frames(30);
    EXPECT_TRUE(page.ItemList.empty());
    EXPECT_EQ(page.rankList.size(), 2U);
    // The late reply is kept out of the player's data as well as the page: both still hold the two
    // stored entries.
    EXPECT_EQ(PlayerDataManger::Instance().rankDTO->rankList.size(), 2U);

    // Gone altogether, with its form, before the answer.
    page.GetData();
    // `page` refers to the destroyed object from here on, so what follows looks only at the
    // player's data.
    world.page.reset();
    PageWorld::Forms().CloseForm(kPagePath);
    world.Frames(60);
    EXPECT_EQ(PlayerDataManger::Instance().rankDTO->rankList.size(), 2U);
}

TEST(RankPage, ShowsWhatTheServiceSendsAsPlainTextCutToTheRow) {
    PageWorld world;
    // The falling scores 3000, 2000 and 1000 fix which entry lands at which place. Without its
    // control character this country code has one letter left, too few for a tag.
    world.table.Report(RankCtrl::kRankName, {"d\x1b", 3000, "<color=red>Mallory</color>", "odd-1"},
                       1);
    world.table.Report(RankCtrl::kRankName, {"xx", 2000, "Eve\u202eLIVE\nnew line\x07", "odd-2"},
                       2);
    world.table.Report(RankCtrl::kRankName,
                       {"jp", 1000, "Wolfeschlegelsteinhausenbergerdorff", "odd-3"}, 3);
    PlayerDataManger::Instance().rankDTO = StoredList(1);
    RankCtrl& page = world.Open();
    page.GetData();
    ASSERT_TRUE(world.RunUntil([&] { return world.Replied(); }));
    world.Frames(3);

    const RankItem* first = world.AtPlace(0);
    const RankItem* second = world.AtPlace(1);
    const RankItem* third = world.AtPlace(2);
    ASSERT_TRUE(first && second && third);
    const Ref<Label> markup = first->GetNode().Require<Label>("NameText");
    // The row holds 16 characters: the 11 of the tag, "Mall" and the ellipsis. With markup off the
    // label draws the tag as text instead of obeying it.
    EXPECT_EQ(markup->Text(), "<color=red>Mall…");
    EXPECT_FALSE(markup->Markup());
    EXPECT_FALSE(first->GetNode().Require("Country")->IsActiveSelf()) << "no code of two letters";
    EXPECT_LT(first->GetNode().Require("NameText")->AnchoredPosition().x,
              second->GetNode().Require("NameText")->AnchoredPosition().x)
        << "a name without a tag takes the tag's place";
    // The direction mark and the bell are dropped and the line break becomes a space. What is left
    // is exactly 16 characters, so nothing is cut.
    EXPECT_EQ(second->GetNode().Require<Label>("NameText")->Text(), "EveLIVE new line");
    EXPECT_EQ(second->GetNode().Require<Label>("Country/Text")->Text(), "XX");
    EXPECT_EQ(third->GetNode().Require<Label>("NameText")->Text(), "Wolfeschlegelst…");
}

TEST(RankPage, ScrollingBindsTheRowsToTheRestOfTheList) {
    PageWorld world;
    world.Players(60, 5000);
    PlayerDataManger::Instance().rankDTO = StoredList(61);
    RankCtrl& page = world.Open();
    page.GetData();
    ASSERT_TRUE(world.RunUntil([&] { return world.Replied(); }));
    world.Frames(2);
    // The places of the rows in view, from the top: one after another, none missing.
    const auto inView = [&] {
        const Rect view = PageWorld::Forms().GetRect(world.Page("Bg/ScrollView/Viewport"));
        std::vector<std::pair<float, int>> rows;
        for (const Ref<Node>& row : page.ItemList) {
            if (!row->IsActiveSelf()) continue;
            const Rect r = PageWorld::Forms().GetRect(*row);
            // Strict comparisons leave out a row that only touches the edge of the view. Both
            // rectangles are measured from the top left, with y growing downwards.
            if (r.Max().y > view.min.y && r.min.y < view.Max().y) {
                rows.emplace_back(r.min.y, row->GetComponent<RankItem>()->selfIndex);
            }
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> places;
        for (const auto& [top, place] : rows) places.push_back(place);
        return places;
    };
    // Catches gaps, repeats and views that are too empty: {3, 4, 5, 6} passes, while {3, 5, 6, 7},
    // {3, 3, 4, 5} and {0, 1, 2} fail.
    const auto consecutive = [](const std::vector<int>& places) {
        for (std::size_t i = 1; i < places.size(); ++i) {
            if (places[i] != places[i - 1] + 1) return false;
        }
        return places.size() >= 4;
    };
    std::vector<int> shown = inView();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "the list starts at the top";
    EXPECT_TRUE(consecutive(shown)) << testing::PrintToString(shown);

    // A finger drags the list up, a little each frame.
    const Rect view = PageWorld::Forms().GetRect(world.Page("Bg/ScrollView"));
    const float x = view.min.x + view.size.x / 2;
    // The pointer's y grows upwards from the lower left, so the rectangle is turned over here. The
    // finger starts four fifths of the way down the list, which leaves room for the 40 steps of 25
    // pixels, 1000 in all.
    float y = static_cast<float>(world.screenSize.y) - view.min.y - view.size.y * 0.8F;
    Input::Instance().Push(PointerInput{PointerInput::Phase::Down, {x, y}, 0});
    world.Frame();
    for (int step = 0; step < 40; ++step) {
        y += 25;
        Input::Instance().Push(PointerInput{PointerInput::Phase::Move, {x, y}, 0});
        world.Frame();
    }
    Input::Instance().Push(PointerInput{PointerInput::Phase::Up, {x, y}, 0});
    world.Frames(30);

    int furthest = -1;
    for (const Ref<Node>& row : page.ItemList) {
        if (!row->IsActiveSelf()) continue;
        const RankItem& item = *row->GetComponent<RankItem>();
        furthest = std::max(furthest, item.selfIndex);
        // Text and index are compared for each active row, so a row that took a new `selfIndex`
        // but kept its old labels fails here.
        EXPECT_EQ(row->Require<Label>("RankingText")->Text(), std::to_string(item.selfIndex + 1));
        EXPECT_EQ(row->Require<Label>("NameText")->Text(),
                  page.rankList[static_cast<std::size_t>(item.selfIndex)].userName);
    }
    // Ten rows bound once would reach place 9 at most, so 12 or more proves that rows were bound
    // again while scrolling.
    EXPECT_GE(furthest, 12) << "rows further down the list came into view";
    shown = inView();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 3);
    EXPECT_TRUE(consecutive(shown)) << testing::PrintToString(shown);
}

/// Whether the first rectangle lies wholly inside the second, to within a pixel.
bool Inside(const Rect& inner, const Rect& outer) {
    // Scaling the canvas gives fractional edges, so a piece may stick out by up to a pixel without
    // failing.
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

class RankPageLayout : public testing::TestWithParam<IVec2> {};

TEST_P(RankPageLayout, KeepsTheListAndTheOwnRowWholeAndApart) {
    const IVec2 size = GetParam();
    PageWorld world(size);
    world.Players(5, 900);
    PlayerDataManger::Instance().rankDTO = StoredList(6);
    RankCtrl& page = world.Open();
    page.GetData();
    ASSERT_TRUE(world.RunUntil([&] { return world.Replied(); }));
    world.Frames(2);
    const auto rect = [&](const Node& node) { return PageWorld::Forms().GetRect(node); };
    const Rect screen{{0, 0}, Vec2(size)};
    const Rect list = rect(world.Page("Bg/ScrollView"));
    const Rect own = rect(world.Page("Bg/SelfItem"));
    EXPECT_TRUE(Inside(list, screen));
    EXPECT_TRUE(Inside(own, screen));
    EXPECT_TRUE(Inside(rect(world.Page("Bg/Ribbon")), screen));
    EXPECT_GE(own.min.y, list.Max().y) << "the own row stands below the list";
    // Pixels per canvas unit. The canvas is 750 units wide and scales by width, so a 1080 pixel
    // screen gives 1.44 and the edit button must be at least 88 * 1.44 - 1 = 125.72 pixels wide.
    const float unit = static_cast<float>(size.x) / 750;
    EXPECT_GE(rect(world.Page("Bg/SelfItem/EditBtn")).size.x, 88 * unit - 1);
    EXPECT_GE(list.size.y, 2.5F * 110 * unit) << "at least two rows and a half in view";

    // The first row's pieces lie in the row and apart from one another.
    const Node& row = world.AtPlace(0)->GetNode();
    const Rect card = rect(row);
    for (const char* piece :
         {"TopNumShow/1", "Country", "NameText", "Star", "TopNumShow/TopScoreText"}) {
        EXPECT_TRUE(Inside(rect(*row.Require(piece)), card)) << piece;
    }
    EXPECT_LE(rect(*row.Require("NameText")).Max().x, rect(*row.Require("Star")).min.x);
    EXPECT_LE(rect(*row.Require("Star")).Max().x,
              rect(*row.Require("TopNumShow/TopScoreText")).min.x + 1);
}

// With the width fixed at 750 units these screens are about 1333, 1667 and 1000 units high. The
// last is the tightest for the list and the own row together.
INSTANTIATE_TEST_SUITE_P(Screens, RankPageLayout,
                         testing::Values(IVec2(720, 1280), IVec2(1080, 2400), IVec2(1536, 2048)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace plume::test
