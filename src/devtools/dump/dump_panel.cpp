/*
 * Carries the common part of the dump panels: choosing a kind, showing rows and the totals line,
 * and previewing a sprite. A search in a derived panel fills its own data and then calls
 * `ShowResults`, which sets the list's length and refreshes it. The list gets its cells through
 * `OnInitItem`, which asks the derived panel for the text with `RowCount` and `RowText`. A derived
 * class that overrides `Created` has to call this one, or no button or list is wired.
 */
#include "devtools/dump/dump_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/shell/game_utility.h"
#include "framework/utilities/scene_utility.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "devtools/dump/loaded_objects.h"

namespace plume {

void DumpPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("searchType", searchType.button);
    fields.Add("searchTypeCaption", searchType.caption);
    fields.Add("btnClose", btnClose);
    fields.Add("btnSearch", btnSearch);
    fields.Add("inFilterRegex", inFilterRegex);
    fields.Add("imgSeer", imgSeer);
    fields.Add("uiSearchResultTableView", uiSearchResultTableView);
    fields.Add("prefabButton", prefabButton);
}

void DumpPanel::Created() {
    if (btnClose) btnClose->onClick.Add({this, &DumpPanel::CloseForm});
    Utility::SetActiveEx(prefabButton, false);
    if (btnSearch) btnSearch->onClick.Add({this, [this] { OnSearchClick(); }});
    if (imgSeer) {
        if (const Ref<Button> hide = imgSeer->GetNode().GetComponent<Button>())
            hide->onClick.Add({this, &DumpPanel::HidTexture2DSeer});
    }
    searchType.options = DumpKindNames();
    if (searchType.button) searchType.button->onClick.Add({this, &DumpPanel::OnKindClick});
    // Must follow the filling of `options`: with an empty list the caption would not be set.
    ChooseKind(0);
    if (uiSearchResultTableView)
        uiSearchResultTableView->onInitItem = {this, &DumpPanel::OnInitItem};
}

void DumpPanel::ChooseKind(int option) {
    const int last = static_cast<int>(searchType.options.size()) - 1;
    // With twelve options, 15 becomes 11 and -1 becomes 0. An empty list makes `last` -1, and
    // `std::max` lifts the upper bound to 0, since `std::clamp` is undefined when the upper bound
    // is below the lower.
    searchType.value = std::clamp(option, 0, std::max(0, last));
    if (searchType.caption && last >= 0)
        searchType.caption->SetText(searchType.options[static_cast<std::size_t>(searchType.value)]);
}

void DumpPanel::OnKindClick() {
    const int count = static_cast<int>(searchType.options.size());
    // Wraps round from the last option to the first: (11 + 1) % 12 is 0. The test on `count` also
    // keeps the modulo from dividing by zero.
    if (count > 0) ChooseKind((searchType.value + 1) % count);
}

void DumpPanel::CloseForm() {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

void DumpPanel::HidTexture2DSeer() {
    if (!imgSeer) return;
    imgSeer->SetSprite(nullptr);
    Utility::SetActiveEx(Ref<Node>(imgSeer->GetNode()), false);
}

void DumpPanel::ShowTexture2DSeer(std::shared_ptr<const Sprite> sprite) {
    if (!imgSeer) return;
    Utility::SetActiveEx(Ref<Node>(imgSeer->GetNode()), true);
    imgSeer->SetSprite(std::move(sprite));
    // Comes after `SetSprite`, because the size is taken from the sprite that is set.
    imgSeer->SetNativeSize();
}

std::string DumpPanel::TotalsText() const {
    return inFilterRegex && inFilterRegex->placeholder ? inFilterRegex->placeholder->Text()
                                                       : std::string();
}

// The derived panel's rows must be in place before this call, as refreshing the list reads them
// back through `RowCount` and `RowText`. `count` should equal `RowCount()`; cells past it get no
// text.
void DumpPanel::ShowResults(int count, std::int64_t bytes) {
    if (uiSearchResultTableView) {
        uiSearchResultTableView->SetItemCount(count);
        uiSearchResultTableView->UpdateItems();
    }
    if (inFilterRegex && inFilterRegex->placeholder) {
        inFilterRegex->placeholder->SetText(
            fmt::format("总数:{}${}", count, GameUtility::FormatBytes(static_cast<float>(bytes))));
    }
}

void DumpPanel::OnInitItem(std::optional<CTableCell>& cell, int index, int /*cellNum*/) {
    // An empty cell means that the list has none to reuse, so a row is cloned from the template
    // under the list and handed back through `cell`. A cell that is already filled keeps its node
    // and only has its text changed.
    if (!cell) {
        if (!prefabButton || !uiSearchResultTableView) return;
        const Ref<Node> copy = prefabButton->Clone(uiSearchResultTableView->GetNode());
        Utility::SetActiveEx(copy, true);
        cell = CTableCell{index, copy};
    }
    // This check has to stay ahead of `RowText`, whose overrides may index their data without one.
    if (index < 0 || index >= RowCount() || !cell->trans) return;
    // The template needs a child named "Text" with a `Label`; without it the row keeps the text it
    // has.
    if (const Ref<Node> text = cell->trans->Find("Text")) {
        if (const Ref<Label> label = text->GetComponent<Label>()) label->SetText(RowText(index));
    }
}

}  // namespace plume
