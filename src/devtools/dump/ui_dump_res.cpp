/*
 * Implements the searches of the two dump panels. `UIDumpRes` lists loaded objects of the chosen
 * kind, filtered by a regular expression on their names, while `UIDumpAB` passes the click to a
 * function set from outside. Both keep their rows in `data`, which `RowText` reads when the list
 * draws a row.
 */
#include "devtools/dump/ui_dump_res.h"

#include <regex>

#include <fmt/core.h>

#include "engine/canvas/input_field.h"
#include "engine/content/resources.h"
#include "framework/core/framework_log.h"
#include "framework/shell/game_utility.h"
#include "devtools/dump/loaded_objects.h"

namespace plume {

void UIDumpRes::Created() {
    // Saved before the switch to landscape, so that `Destroyed` can put it back.
    m_currentOrientation = CurrentScreenOrientation();
    SetCurrentScreenOrientation(ScreenOrientation::LandscapeLeft);
    DumpPanel::Created();
}

void UIDumpRes::Destroyed() {
    Resources::ReleaseUnused();
    SetCurrentScreenOrientation(m_currentOrientation);
}

void UIDumpRes::OnSearchClick() {
    OnSearchResCommon(static_cast<AB::enResType>(searchType.value + 1));
}

void UIDumpRes::OnSearchResCommon(AB::enResType kind) {
    const std::string filter = inFilterRegex ? inFilterRegex->Text() : std::string();
    std::optional<std::regex> pattern;
    if (!filter.empty()) {
        // The pattern is compiled before `Clear`, so a bad expression is logged and the earlier
        // results stay as they are.
        try {
            pattern.emplace(filter);
        } catch (const std::regex_error& error) {
            LOG::Error(fmt::format("过滤表达式无效:{} ({})", filter, error.what()), false);
            return;
        }
    }
    Clear();
    std::int64_t sum = 0;
    for (const LoadedObject& object : LoadedObjectsOf(kind)) {
        // `regex_search` accepts a match anywhere in the name: "btn" finds "ui_btn_ok". An empty
        // filter makes no pattern and lets every object through.
        if (pattern && !std::regex_search(object.name, *pattern)) continue;
        data.push_back(
            {object.name,
             fmt::format("{},{}", GameUtility::FormatBytes(static_cast<float>(object.bytes)),
                         object.typeName)});
        sum += object.bytes;
    }
    ShowResults(static_cast<int>(data.size()), sum);
}

std::string UIDumpRes::RowText(int index) const {
    // The index is not checked here; `OnInitItem` has already held it against `RowCount`.
    const CData& row = data[static_cast<std::size_t>(index)];
    return fmt::format("{}.{} {}", index, row.strTitle, row.strResPath);
}

void UIDumpAB::OnSearchClick() {
    // Until a function is set, a click on search does nothing.
    if (onSearchFunc) onSearchFunc();
}

std::string UIDumpAB::RowText(int index) const {
    return data[static_cast<std::size_t>(index)].strTitle;
}

}  // namespace plume
