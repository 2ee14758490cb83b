#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "platform/ranking/ranking_records.h"

namespace plume {

class ContentSizeFitter;
class GridLayoutGroup;
class InfinityGridLayoutGroup;
class Label;
class Node;
class Scrollbar;
struct PointerEventData;

/// The ranking page of the main menu: the best players by their stars, in a recycling list of
/// ten rows, with the player's own rank, name and stars below it and the button that opens the
/// name editor. It shows the list received last at once and asks the service for a fresh one
/// each time the page is selected.
///
/// The main menu owns one for as long as it is open:
///
///     m_rank = std::make_unique<RankCtrl>();
///     m_rank->Init(rankPage, loadMask);    // when the menu opens
///     m_rank->GetData();                   // the ranking tab is selected
///     m_rank->CleanItem();                 // another tab is selected
///     m_rank->Close();                     // the menu closes
///
/// The page's nodes are those of the template piece "UIForm/Parts/RankPage". A reply that comes
/// after `Close`, or after the controller has gone, touches nothing. Main thread only.
class RankCtrl final : public Object {
public:
    /// Row objects made from the template while the page is filled.
    static constexpr int kRowObjects = 10;
    /// The board that the game ranks on.
    static constexpr std::string_view kRankName = "coin_rank";
    /// The own rank when the list does not hold the device.
    static constexpr std::string_view kUnranked = "200+";
    /// The own rank before any list has been shown.
    static constexpr std::string_view kNoRank = "-";
    /// The loading mask gives up after this long, in milliseconds.
    static constexpr int kLoadMaskTimeout = 10000;
    /// The longest own name shown, in characters.
    static constexpr std::size_t kOwnNameCharacters = 16;

    RankCtrl() = default;
    ~RankCtrl() override;

    /// Keeps the page's root and the menu's loading mask, finds the page's nodes and listens to
    /// the edit button. Throws `std::runtime_error` naming a node that the page lacks.
    void Init(Ref<Node> rankGo, Ref<Node> loadMask);
    /// The page was selected: shows the stored list and asks for a fresh one; with no list ever
    /// received, shows the error view and asks nothing.
    void GetData();
    /// Destroys the rows and stops the recycling grid.
    void CleanItem();
    /// The menu closes: stops listening and cleans the rows. Replies still out are dropped.
    void Close();
    /// Reports the player's name and stars and asks for the list.
    void GetRankingData();
    /// Fills the own row: rank in the list, name and stars.
    void ShowSelfInfo();
    /// Shows the stored name in the own row.
    void ShowNick();
    /// Binds a row to a place of the list, or hides it past the list's end.
    void updateChildrenCallback(int index, Ref<Node> trans);
    /// Shows the loading mask until a reply, or for `kLoadMaskTimeout` at most.
    void LoadShow();

    /// The page of the open main menu, between `Init` and `Close`; null otherwise.
    static RankCtrl* Showing();

    Ref<Node> RankGo;
    Ref<Node> LoadMask;
    std::vector<Ref<Node>> ItemList;
    /// The list shown, best first.
    std::vector<RankCofigDTO> rankList;
    /// The loading mask's timer; 0 for none.
    int timeIndex = 0;

private:
    void EditBtnOn(PointerEventData& event);
    void FillFromStored();
    void PlaceRows();
    void GetRankingDataCallback(const std::string& reply);
    void ReadRankingReply(const std::any& reply);
    void ShowError();
    void StopLoadMask();
    void LoadTimeOut(int sequence);

    Ref<Node> m_item;
    Ref<Node> m_scrollView;
    Ref<Scrollbar> m_scrollbar;
    Ref<Node> m_content;
    Ref<InfinityGridLayoutGroup> m_grid;
    Ref<GridLayoutGroup> m_gridLayout;
    Ref<ContentSizeFitter> m_sizeFitter;
    Ref<Node> m_selfItem;
    Ref<Label> m_myRankText;
    Ref<Label> m_myNameText;
    Ref<Label> m_myScoreText;
    Ref<Node> m_editBtn;
    Ref<Node> m_titles;
    Ref<Node> m_error;
};

}  // namespace plume
