/*
 * Lists the mask's one setting among its fields.
 */
#include "engine/canvas/mask.h"

#include "engine/scene/fields.h"

namespace plume {

void Mask::Describe(Fields& fields) {
    fields.Add("showMaskGraphic", showMaskGraphic);
}

}  // namespace plume
