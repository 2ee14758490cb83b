#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "resources/assets/resource_kind.h"
#include "ui/lists/table_view.h"

namespace plume {

class Button;
class InputField;
class Label;
class Node;
class SpriteImage;
struct Sprite;

/// What the two dump panels share: a chooser of the twelve resource kinds, a search button, a
/// filter field whose placeholder carries the totals line, a recycling list of result rows made
/// from a hidden row template, a preview image that a click hides, and a close button that
/// closes the panel's form. Each panel says what its search does and what a row shows.
class DumpPanel : public Component {
public:
    /// The chooser of kinds: a button whose caption is the kind chosen; each click moves on to
    /// the next. Option i (from 0) is kind i + 1.
    struct KindChooser {
        Ref<Button> button;
        Ref<Label> caption;
        std::vector<std::string_view> options;
        int value = 0;
    };

    KindChooser searchType;
    Ref<Button> btnClose;
    Ref<Button> btnSearch;
    Ref<InputField> inFilterRegex;
    Ref<SpriteImage> imgSeer;
    Ref<CUITableView> uiSearchResultTableView;
    /// The template of a row; hidden.
    Ref<Node> prefabButton;

    /// Runs the search of the kind chosen.
    virtual void OnSearchClick() = 0;
    /// Chooses the option at that index, clamped to the list.
    void ChooseKind(int option);
    /// Hides the preview and lets go of its sprite.
    void HidTexture2DSeer();
    /// Shows the sprite in the preview at its own size.
    void ShowTexture2DSeer(std::shared_ptr<const Sprite> sprite);

    /// The shown text of the totals line.
    std::string TotalsText() const;

    void Describe(Fields& fields) override;

protected:
    void Created() override;

    /// The text of row `index`.
    virtual std::string RowText(int index) const = 0;
    virtual int RowCount() const = 0;
    /// Shows the rows anew and the totals line for `count` rows of `bytes` in all.
    void ShowResults(int count, std::int64_t bytes);

private:
    void OnInitItem(std::optional<CTableCell>& cell, int index, int cellNum);
    void OnKindClick();
    void CloseForm();
};

}  // namespace plume
