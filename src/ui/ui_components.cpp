/*
 * Registers the UI's forms, raycasters, event listeners, lists and controls with a component
 * registry, each under the name its class declares. The calls are independent of one another and
 * keep no state here; everything goes into the registry passed in.
 */
#include "ui/ui_components.h"

#include "engine/scene/component_registry.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/repeat_button.h"
#include "ui/controls/ui_toggle.h"
#include "ui/effects/ui_grey.h"
#include "ui/forms/ui_form.h"
#include "ui/input/empty_selectable.h"
#include "ui/input/event_script.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/tile_raycaster.h"
#include "ui/input/ui_event_listener.h"
#include "ui/lists/double_scroll_rect.h"
#include "ui/lists/list_cell.h"
#include "ui/lists/list_element.h"
#include "ui/lists/list_view.h"
#include "ui/lists/scroll_view_page.h"
#include "ui/lists/scroll_view_page_bar.h"
#include "ui/lists/table_view.h"
#include "ui/lists/table_view_demo.h"
#include "ui/lists/ui_list.h"
#include "ui/text/ui_localization.h"

namespace plume {

// A new widget needs its include and its line here: CUILocalization, for one, does nothing in its
// own code to register itself. The name is read from `kTypeName`, so changing that constant
// changes the registered name while this still compiles.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<CUIForm>(std::string(CUIForm::kTypeName));
    registry.Add<OrvelGraphicRaycaster>(std::string(OrvelGraphicRaycaster::kTypeName));
    registry.Add<GameGraphicRaycaster>(std::string(GameGraphicRaycaster::kTypeName));
    registry.Add<CUIEventScript>(std::string(CUIEventScript::kTypeName));
    registry.Add<EventTriggerListener>(std::string(EventTriggerListener::kTypeName));
    registry.Add<EmptySelectable>(std::string(EmptySelectable::kTypeName));
    registry.Add<UIEventTriggerBase::UIEventTrigger>(
        std::string(UIEventTriggerBase::UIEventTrigger::kTypeName));
    // A separate type with its own entry. A class that derives from a registered one has to
    // declare its own `kTypeName`, or the inherited name would be registered a second time.
    registry.Add<UIEventTriggerBase::UIEventTrigger_WithoutGraphic>(
        std::string(UIEventTriggerBase::UIEventTrigger_WithoutGraphic::kTypeName));
    // The table-driven LocalizationTextTool and LocalizationImageByKey are added by
    // RegisterUiWidgetComponents instead, so a registry that is to know all the text components
    // needs both calls.
    registry.Add<CUILocalization>(std::string(CUILocalization::kTypeName));
    registry.Add<CUIGrey>(std::string(CUIGrey::kTypeName));
    registry.Add<CUIList>(std::string(CUIList::kTypeName));
    registry.Add<CUIListElement>(std::string(CUIListElement::kTypeName));
    registry.Add<CUIListView>(std::string(CUIListView::kTypeName));
    registry.Add<CUIListCell>(std::string(CUIListCell::kTypeName));
    registry.Add<CUITableView>(std::string(CUITableView::kTypeName));
    registry.Add<TableViewDemo>(std::string(TableViewDemo::kTypeName));
    registry.Add<ScrollViewPage>(std::string(ScrollViewPage::kTypeName));
    registry.Add<ScrollViewPageBar>(std::string(ScrollViewPageBar::kTypeName));
    registry.Add<UIDoubleScrollRect>(std::string(UIDoubleScrollRect::kTypeName));
    registry.Add<CUIToggle>(std::string(CUIToggle::kTypeName));
    registry.Add<CUIRepeatButton>(std::string(CUIRepeatButton::kTypeName));
    registry.Add<ProgressBar>(std::string(ProgressBar::kTypeName));
}

}  // namespace plume
