/*
 * Draws one ranking entry into a row that the recycling grid uses for many places. `Init` copies
 * the entry from the page's list, while a `RankItemUpdat` message makes the row fetch its place
 * again from the list stored in `PlayerDataManger`; both end in `ShowType`, which sets every part
 * that depends on the place or the entry. The row stays registered for that message until
 * `OnClose`.
 */
#include "screens/social/rank_item.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/player/player_data.h"
#include "screens/social/rank_page.h"
#include "screens/social/shown_text.h"

namespace plume {

namespace {

/// Places from 0 that wear a medal.
constexpr int kMedalPlaces = 3;

}  // namespace

void RankItem::Find() {
    const Node& row = GetNode();
    LaterThreeBg = row.Require("LaterThreeBg");
    TopThreeBg = row.Require("TopThreeBg");
    RankingText = row.Require<Label>("RankingText");
    NameText = row.Require<Label>("NameText");
    ScoreText = row.Require<Label>("ScoreText");
    TopNumShow = row.Require("TopNumShow");
    for (int medal = 0; medal < kMedalPlaces; ++medal) {
        // The badge nodes are named from 1, the array counts from 0: "TopNumShow/1" becomes
        // `Badges[0]`.
        Badges[medal] = row.Require("TopNumShow/" + std::to_string(medal + 1));
    }
    TopScoreText = row.Require<Label>("TopNumShow/TopScoreText");
    Country = row.Find("Country");
    if (Country) {
        CountryText = Country->GetComponentInChildren<Label>(Search::All);
        // Without a code the name moves up to where the tag would start.
        m_nameX = NameText->GetNode().AnchoredPosition().x;
        // The tag's left edge, taking its anchored position as its centre: at x 100 with a width
        // of 40, the name alone starts at 80.
        m_nameXAlone = Country->AnchoredPosition().x - Country->SizeDelta().x / 2;
    }
    hadFind = true;
}

void RankItem::Init(int index, RankCtrl* ctrl) {
    selfIndex = index;
    rankCtrl = ctrl;
    // With no page, or a place outside its list, the row keeps the entry it already holds.
    if (ctrl && index >= 0 && static_cast<std::size_t>(index) < ctrl->rankList.size()) {
        rankCofigDTO = ctrl->rankList[static_cast<std::size_t>(index)];
    }
    // `Init` runs again at each move of the row; this guard keeps the listener from being added a
    // second time.
    if (!hadFind) {
        Find();
        EventDispatcher::AddMessageListener(KeyName::RankItemUpdat,
                                            {this, &RankItem::RankItemUpdat});
    }
    ShowType(index);
}

void RankItem::ShowType(int index) {
    if (!hadFind) Find();
    const int rank = index + 1;
    RankingText->SetText(std::to_string(rank));
    NameText->SetText(ShownName(rankCofigDTO.userName, kNameCharacters));
    const std::string score = PlainText(rankCofigDTO.score, kScoreCharacters);
    // Both score labels get the text, and the medal test below decides which one is seen.
    ScoreText->SetText(score);
    TopScoreText->SetText(score);
    if (Country) {
        const std::string code = CountryCode(rankCofigDTO.country);
        Country->SetActive(!code.empty());
        if (CountryText) CountryText->SetText(code);
        Node& name = NameText->GetNode();
        name.SetAnchoredPosition(
            {code.empty() ? m_nameXAlone : m_nameX, name.AnchoredPosition().y});
    }

    // Place 2 is rank 3 and wears `Badges[2]`; place 3 is rank 4 and gets the plain card.
    const bool medal = rank >= 1 && rank <= kMedalPlaces;
    TopThreeBg->SetActive(medal);
    LaterThreeBg->SetActive(!medal);
    ScoreText->GetNode().SetActive(!medal);
    TopScoreText->GetNode().SetActive(medal);
    TopNumShow->SetActive(medal);
    // A recycled row may still wear the badge of its former place, so all are cleared first.
    for (int place = 0; place < kMedalPlaces; ++place) Badges[place]->SetActive(false);
    if (medal) Badges[rank - 1]->SetActive(true);
}

void RankItem::RankItemUpdat(const Notification& /*notification*/) {
    const std::optional<RankDTO>& stored = PlayerDataManger::Instance().rankDTO;
    const std::size_t place = static_cast<std::size_t>(selfIndex);
    if (!stored || selfIndex < 0 || place >= stored->rankList.size()) {
        // Nothing here shows the row again; the page does so when it next binds it to a valid
        // place.
        GetNode().SetActive(false);
        return;
    }
    rankCofigDTO = stored->rankList[place];
    ShowType(selfIndex);
}

// `hadFind` stays true, so a closed row would not listen again if it were bound anew; the page
// makes new rows instead. For a row that the page cleans this runs a second time from `Destroyed`.
void RankItem::OnClose() {
    EventDispatcher::RemoveMessageListener(KeyName::RankItemUpdat,
                                           {this, &RankItem::RankItemUpdat});
}

void RankItem::Destroyed() {
    OnClose();
}

}  // namespace plume
