#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/effects/screen_orientation.h"
#include "devtools/dump/dump_panel.h"

namespace plume {

/// The resource dump panel: every object of the chosen kind that the engine holds, with its
/// size, filtered by a regular expression found anywhere in the name (letter case counts; an
/// empty filter passes all), and a totals line of the count and the sum. The screen turns to
/// landscape while it is open. Closing it frees the resources that nobody holds.
class UIDumpRes final : public DumpPanel {
public:
    static constexpr std::string_view kTypeName = "UIDumpRes";

    /// One result row.
    struct CData {
        std::string strTitle;
        /// The size and the class.
        std::string strResPath;
    };

    void OnSearchClick() override;
    /// Lists the objects of that kind that pass the filter. An invalid filter is logged and
    /// leaves the results as they were.
    void OnSearchResCommon(AB::enResType kind);
    void Clear() { data.clear(); }

    std::vector<CData> data;

protected:
    void Created() override;
    void Destroyed() override;
    std::string RowText(int index) const override;
    int RowCount() const override { return static_cast<int>(data.size()); }

private:
    ScreenOrientation m_currentOrientation = ScreenOrientation::Portrait;
};

/// The twin panel meant for asset bundles: the same chooser, field and list, but it has no
/// search of its own yet, so its search button does nothing until a search is given to it.
class UIDumpAB final : public DumpPanel {
public:
    static constexpr std::string_view kTypeName = "UIDumpAB";

    struct CData {
        std::string strTitle;
        std::string strResPath;
    };

    void OnSearchClick() override;
    void Clear() { data.clear(); }

    /// What the search button runs; none at first.
    Action onSearchFunc;
    std::vector<CData> data;

protected:
    std::string RowText(int index) const override;
    int RowCount() const override { return static_cast<int>(data.size()); }
};

}  // namespace plume
