#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/ranking/ranking_records.h"

namespace plume {

class Label;
class Node;
class RankCtrl;
struct Notification;

/// One row of the ranking list: rank, country, name and stars of one player. The first three
/// wear a medal and a golden card and show their stars beside the medal; the others show their
/// rank on a plain card. It sits on the page's row template, and the page binds each copy to a
/// place in the list, again whenever the recycling grid moves the row.
///
/// What the service sends is shown as plain text, cut to the row. A row whose place lies
/// beyond a refreshed list hides itself.
class RankItem final : public Component {
public:
    static constexpr std::string_view kTypeName = "RankItem";

    /// The longest name and score that a row shows, in characters, the last of them an ellipsis.
    static constexpr std::size_t kNameCharacters = 16;
    static constexpr std::size_t kScoreCharacters = 9;

    /// Binds the row to place `index` (from 0) of the page's list and shows it. The first call
    /// also starts listening for refreshed lists.
    void Init(int index, RankCtrl* rankCtrl);
    /// Shows `rankCofigDTO` as the row at place `index`.
    void ShowType(int index);
    /// Takes the row's entry from the list now stored and shows it again, or hides the row when
    /// the list is shorter.
    void RankItemUpdat(const Notification& notification);
    /// Stops listening; the page calls it before it destroys the row.
    void OnClose();

    int selfIndex = 0;
    RankCofigDTO rankCofigDTO;
    RankCtrl* rankCtrl = nullptr;
    bool hadFind = false;

protected:
    void Destroyed() override;

private:
    void Find();

    Ref<Node> LaterThreeBg;
    Ref<Node> TopThreeBg;
    Ref<Label> RankingText;
    Ref<Label> NameText;
    Ref<Label> ScoreText;
    Ref<Node> TopNumShow;
    Ref<Node> Badges[3];
    Ref<Label> TopScoreText;
    /// The country code's tag, which a row template may leave out.
    Ref<Node> Country;
    Ref<Label> CountryText;
    /// The name's anchored x beside the tag, and without it.
    float m_nameX = 0;
    float m_nameXAlone = 0;
};

}  // namespace plume
