/*
 * Drives the ranking page from two sources: the list last stored in `PlayerDataManger`, which
 * fills the rows at once, and the service's reply, which replaces that list and refreshes the rows
 * in place. Selecting the page runs `GetData`, which rebuilds the rows and then sends the request;
 * the reply passes `GetRankingDataCallback` and is decoded in `ReadRankingReply` on the main
 * thread. `rankList` is the page's own copy, from which rows are bound and the own rank is found,
 * so it has to change together with the stored list.
 */
#include "screens/social/rank_page.h"

#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scrollbar.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/threads/main_thread_queue.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/analytics_bridge.h"
#include "platform/json/json_helper.h"
#include "platform/ranking/ranking_client.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/lists/infinity_grid_layout_group.h"
#include "gameplay/player/player_data.h"
#include "screens/social/rank_item.h"
#include "screens/social/shown_text.h"

namespace plume {

namespace {

// The page that `Showing` hands out, not owned. `Init` sets it, and `Close` or the destructor
// clears it, each only if it still points to that page, so an old page cannot erase a newer one.
RankCtrl* s_showing = nullptr;

constexpr std::string_view kContentPath = "Viewport/Content";

}  // namespace

RankCtrl::~RankCtrl() {
    if (s_showing == this) s_showing = nullptr;
}

RankCtrl* RankCtrl::Showing() {
    return s_showing;
}

void RankCtrl::Init(Ref<Node> rankGo, Ref<Node> loadMask) {
    RankGo = std::move(rankGo);
    LoadMask = std::move(loadMask);
    const Node& page = *RankGo;
    m_item = page.Require("Bg/Item");
    // The template itself stays hidden; `FillFromStored` activates each clone.
    m_item->SetActive(false);
    m_scrollView = page.Require("Bg/ScrollView");
    m_scrollbar = page.Require<Scrollbar>("Bg/ScrollView/ScrollbarVertical");
    m_content = m_scrollView->Require(kContentPath);
    m_grid = m_content->Require<InfinityGridLayoutGroup>();
    m_gridLayout = m_content->Require<GridLayoutGroup>();
    m_sizeFitter = m_content->Require<ContentSizeFitter>();
    m_selfItem = page.Require("Bg/SelfItem");
    m_myRankText = page.Require<Label>("Bg/SelfItem/MyRankText");
    m_myNameText = page.Require<Label>("Bg/SelfItem/MyNameText");
    m_myScoreText = page.Require<Label>("Bg/SelfItem/MyScoreText");
    m_editBtn = page.Require("Bg/SelfItem/EditBtn");
    m_titles = page.Require("Bg/TillteBg");
    m_error = page.Require("Bg/Error");
    UIEventListener::AddOnClickListener(*m_editBtn, {this, &RankCtrl::EditBtnOn});
    s_showing = this;
    // The own row shows the player before any list has placed them.
    m_myRankText->SetText(kNoRank);
    ShowNick();
    m_myScoreText->SetText(std::to_string(PlayerDataManger::Instance().Star()));
}

void RankCtrl::EditBtnOn(PointerEventData& /*event*/) {
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_RankEditor, false, true, false);
}

void RankCtrl::GetData() {
    if (!RankGo) return;
    // Without a stored list no request goes out from here either, and `FillFromStored` relies on
    // this check when it reads the optional.
    if (!PlayerDataManger::Instance().rankDTO) {
        ShowError();
        return;
    }
    m_scrollbar->SetValue(1);
    m_selfItem->SetActive(false);
    m_titles->SetActive(false);
    m_scrollView->SetActive(false);
    m_error->SetActive(false);
    // Emptying `ItemList` first is what makes `FillFromStored` create and place fresh rows.
    CleanItem();
    FillFromStored();
    GetRankingData();
}

void RankCtrl::FillFromStored() {
    // The name editor opens by itself once: the flag is set before the form opens and is kept in
    // the preferences.
    if (Prefs::GetInt(KeyName::FirstShowRankEditor) == 0) {
        Prefs::SetInt(KeyName::FirstShowRankEditor, 1);
        CUIManager::Instance()->OpenForm(UIFormName::Canvas_RankEditor, false, true, false);
    }
    rankList = PlayerDataManger::Instance().rankDTO->rankList;
    m_scrollView->SetActive(true);

    if (ItemList.empty()) {
        for (int row = 0; row < kRowObjects; ++row) {
            const Ref<Node> copy = m_item->Clone(m_content);
            copy->SetName(m_item->Name() + std::to_string(row));
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            copy->SetActive(true);
            ItemList.push_back(copy);
        }
        PlaceRows();
    }
    m_grid->SetAmount(static_cast<int>(rankList.size()));
    // From here on the grid binds rows through this callback, passing the place in `rankList` and
    // the row's node.
    m_grid->updateChildrenCallback = {this, &RankCtrl::updateChildrenCallback};

    ShowSelfInfo();
    m_selfItem->SetActive(true);
    m_titles->SetActive(true);
}

// With a cell height of 100, spacing 10 and top and bottom padding of 20 each, the rows stand at y
// -20, -130, -240 and so on, and ten rows need a content height of 40 + 1000 + 90 = 1130.
void RankCtrl::PlaceRows() {
    // The rows stand where the grid layout would put them, at once: the recycling grid records
    // these places in the next frame and moves the rows from there, with the layout switched
    // off until the rows are cleaned.
    m_gridLayout->SetEnabled(false);
    m_sizeFitter->SetEnabled(false);
    const GridLayoutGroup& grid = *m_gridLayout;
    const float step = grid.cellSize.y + grid.spacing.y;
    for (std::size_t row = 0; row < ItemList.size(); ++row) {
        Node& item = *ItemList[row];
        // Anchored and pivoted at the top centre, a row's y is the distance of its top edge below
        // the content's top, hence the negative offsets.
        item.SetAnchors({0.5F, 1}, {0.5F, 1});
        item.SetPivot({0.5F, 1});
        item.SetSizeDelta(grid.cellSize);
        item.SetAnchoredPosition({0, -(grid.padding.top + step * static_cast<float>(row))});
    }
    const float rows = static_cast<float>(ItemList.size());
    const float height =
        grid.padding.Vertical() + grid.cellSize.y * rows + grid.spacing.y * std::max(rows - 1, 0.F);
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, 0});
    m_content->SetSizeDelta({m_content->SizeDelta().x, height});
}

void RankCtrl::updateChildrenCallback(int index, Ref<Node> trans) {
    if (!trans) return;
    const Ref<RankItem> item = trans->GetComponent<RankItem>();
    if (!item) return;
    if (index < 0 || static_cast<std::size_t>(index) >= rankList.size()) {
        // A row past the end, as after a refresh that brought a shorter list.
        trans->SetActive(false);
        return;
    }
    // The row may have been hidden by an earlier call that put it past the end.
    trans->SetActive(true);
    item->Init(index, this);
}

void RankCtrl::ShowSelfInfo() {
    if (!RankGo) return;
    // The own rank is found by device, not by name, so players with the same name are not mixed
    // up. A match at place 4 shows "5"; without a match the text stays "200+".
    std::string rank(kUnranked);
    const std::string device = DirarOdidIze::MobileId();
    for (std::size_t place = 0; place < rankList.size(); ++place) {
        if (rankList[place].mobileId == device) {
            rank = std::to_string(place + 1);
            break;
        }
    }
    m_myRankText->SetText(rank);
    ShowNick();
    m_myScoreText->SetText(std::to_string(PlayerDataManger::Instance().Star()));
}

void RankCtrl::ShowNick() {
    // The label is missing until `Init` has run.
    if (!m_myNameText) return;
    m_myNameText->SetText(ShownName(Prefs::GetString(KeyName::NickName), kOwnNameCharacters));
}

void RankCtrl::GetRankingData() {
    // Name and stars are read at the moment of the request, so a call right after a rename already
    // sends the new name.
    GameHttpNet::Instance().GetRankingData(Prefs::GetString(KeyName::NickName),
                                           PlayerDataManger::Instance().Star(), kRankName,
                                           {this, &RankCtrl::GetRankingDataCallback});
}

void RankCtrl::GetRankingDataCallback(const std::string& reply) {
    // Only a failed request is settled here; any other reply is handed on to be decoded.
    if (reply == HttpHelper::kFailure) {
        Log::Info("----GetRankingDataCallback---->返回错误");
        StopLoadMask();
        ShowError();
        return;
    }
    LoomUtil::QueueOnMainThread({this, &RankCtrl::ReadRankingReply}, reply);
}

void RankCtrl::ReadRankingReply(const std::any& reply) {
    const auto& text = std::any_cast<const std::string&>(reply);
    const std::optional<JsonObject> envelope = JsonHelper::JsonToJObject(text);
    // Two checks stand before any change of data: the envelope must carry the success code, and
    // the list inside must decode. If either fails, `rankList` and the stored list stay as they
    // were and the error view shows.
    if (!envelope || envelope->code != RankingService::kSuccessCode) {
        ShowError();
        return;
    }
    Log::Info("----GetRankingDataCallback---->解析成功");
    // Content that does not decode is a failed request like any other.
    std::optional<RankDTO> list = GameHttpNet::Instance().ReadRankList(text);
    if (!list) {
        ShowError();
        return;
    }
    m_error->SetActive(false);
    // After an earlier failure the rows are there but hidden.
    if (!ItemList.empty()) {
        m_scrollView->SetActive(true);
        m_titles->SetActive(true);
    }
    // Copied before the next line moves `list` away.
    rankList = list->rankList;
    PlayerDataManger::Instance().rankDTO = std::move(list);
    ShowSelfInfo();
    // Sent only after the new list is stored, because each listening row reads its entry from
    // there. With no rows, as while another tab is selected, the list just waits for the next
    // `GetData`.
    EventDispatcher::Dispatch(KeyName::RankItemUpdat);
    // A list of another length needs another scroll range: the grid sets the rows up again
    // from the top, binding each anew or hiding it past the end.
    if (!ItemList.empty() && m_grid->amount() != static_cast<int>(rankList.size())) {
        // Going from 100 entries to 80 sets the grid up again; another list of 100 leaves the
        // scroll position alone, as the message has already refreshed the rows.
        m_grid->SetAmount(static_cast<int>(rankList.size()));
        m_scrollbar->SetValue(1);
    }
}

void RankCtrl::ShowError() {
    if (!RankGo) return;
    // The rows are hidden, not destroyed, so a later good reply can bring them back. The own row
    // is left as it is.
    m_scrollView->SetActive(false);
    m_titles->SetActive(false);
    m_error->SetActive(true);
}

// Can run with no rows, and the checks on the members let it run before `Init` too. Each row stops
// listening before it is destroyed, so a refresh sent meanwhile does not reach it.
void RankCtrl::CleanItem() {
    for (const Ref<Node>& row : ItemList) {
        if (!row) continue;
        if (const Ref<RankItem> item = row->GetComponent<RankItem>()) item->OnClose();
        // Out of the list at once, so that rows made in the same frame are the only ones there.
        row->SetActive(false);
        row->SetParent(nullptr);
        row->Destroy();
    }
    if (m_grid) m_grid->Onclose();
    // Also tells `ReadRankingReply` that there are no rows to show or resize.
    ItemList.clear();
    if (m_gridLayout) m_gridLayout->SetEnabled(true);
    if (m_sizeFitter) m_sizeFitter->SetEnabled(true);
    if (m_scrollbar) m_scrollbar->SetValue(1);
}

void RankCtrl::Close() {
    if (m_editBtn) UIEventListener::RemoveOnClickListener(*m_editBtn, {this, &RankCtrl::EditBtnOn});
    StopLoadMask();
    CleanItem();
    // Replies and queued readings still out belong to a page that has gone.
    RevokeCallbacks();
    if (s_showing == this) s_showing = nullptr;
}

void RankCtrl::LoadShow() {
    // Ends an earlier mask and its timer first, so a second call restarts the full 10 seconds and
    // leaves one timer running.
    StopLoadMask();
    if (LoadMask) LoadMask->SetActive(true);
    timeIndex =
        CTimerManager::Instance()->AddTimer(kLoadMaskTimeout, 1, {this, &RankCtrl::LoadTimeOut});
}

void RankCtrl::LoadTimeOut(int /*sequence*/) {
    // Also sets `timeIndex` back to 0, so the expired timer is not taken for a running one.
    StopLoadMask();
    ShowError();
}

void RankCtrl::StopLoadMask() {
    if (timeIndex != 0) {
        // The timer manager may already be gone when the page closes, so it is asked for only if
        // it exists; the index is cleared either way, which makes repeated calls harmless.
        if (CTimerManager::HasInstance()) CTimerManager::Instance()->RemoveTimer(timeIndex);
        timeIndex = 0;
    }
    if (LoadMask) LoadMask->SetActive(false);
}

}  // namespace plume
