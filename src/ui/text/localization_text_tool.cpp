/*
 * Fills a label once, when its component starts, with the table's text for an id.
 */
#include "ui/text/localization_text_tool.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "ui/text/localization_manager.h"

namespace plume {

void LocalizationTextTool::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("id", id);
    fields.Add("text", text);
}

void LocalizationTextTool::Started() {
    if (!text) text = GetNode().GetComponent<Label>();
    if (!text || id == 0) return;
    const std::string localized = LocalizationManager::Instance().GetTextById(id);
    // Empty stands for a missing table, id or language alike; the template's text then stays.
    if (!localized.empty()) text->SetText(localized);
}

}  // namespace plume
