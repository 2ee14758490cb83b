/*
 * Lists a layout element's settings for `Fields` under their member names; sizes are passed as
 * they are, with those below 0 still meaning unset.
 */
#include "engine/canvas/layout_element.h"

#include "engine/scene/fields.h"

namespace plume {

void LayoutElement::Describe(Fields& fields) {
    fields.Add("ignoreLayout", ignoreLayout);
    fields.Add("minWidth", minWidth);
    fields.Add("minHeight", minHeight);
    fields.Add("preferredWidth", preferredWidth);
    fields.Add("preferredHeight", preferredHeight);
    fields.Add("flexibleWidth", flexibleWidth);
    fields.Add("flexibleHeight", flexibleHeight);
    fields.Add("layoutPriority", layoutPriority);
}

}  // namespace plume
