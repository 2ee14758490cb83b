/*
 * Fills a `CUITableView` with numbered items: `Started` hides the template and hands over the
 * handler and the count, and the table's later layouts call `OnInitItem` for the cells they bind.
 */
#include "ui/lists/table_view_demo.h"

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "framework/utilities/scene_utility.h"

namespace plume {

void TableViewDemo::Describe(Fields& fields) {
    fields.Add("table", table);
    fields.Add("count", count);
    fields.Add("itemPfb", itemPfb);
}

void TableViewDemo::Started() {
    Utility::SetActiveEx(itemPfb, false);
    CUITableView* view = table.Get();
    if (!view) return;
    view->onInitItem = {this, &TableViewDemo::OnInitItem};
    view->SetItemCount(count);
}

void TableViewDemo::OnInitItem(std::optional<CTableCell>& cell, int index, int /*cellNum*/) {
    if (!cell) {
        const CUITableView* view = table.Get();
        // Leaving the cell empty makes the table log an error and skip this index.
        if (!view || !itemPfb) return;
        const Ref<Node> item = itemPfb->Clone(view->GetNode());
        Utility::SetActiveEx(item, true);
        cell = CTableCell{index, item};
    }
    Node* node = cell->trans.Get();
    if (!node) return;
    // Reused cells come through here too, so the old name and number are replaced.
    node->SetName(fmt::format("Item_{}", index));
    if (const Ref<Node> text = node->Find("Text")) {
        if (const Ref<Label> label = text->GetComponent<Label>()) {
            label->SetText(fmt::format("{}", index));
        }
    }
}

}  // namespace plume
