#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "ui/lists/table_view.h"

namespace plume {

/// A sample that fills a table view with `count` numbered items made from `itemPfb`.
class TableViewDemo : public Component {
public:
    static constexpr std::string_view kTypeName = "TableViewDemo";

    Ref<CUITableView> table;
    int count = 0;
    /// One item: a node with a child "Text" that carries a label.
    Ref<Node> itemPfb;

    void OnInitItem(std::optional<CTableCell>& cell, int index, int cellNum);
    void Describe(Fields& fields) override;

protected:
    void Started() override;
};

}  // namespace plume
