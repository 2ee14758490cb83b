/*
 * Exposes the preload names as field "objs", after the base's fields.
 */
#include "resources/assets/book_resources.h"

#include "engine/scene/fields.h"

namespace plume::AB {

void AbBookRes::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("objs", objs);
}

}  // namespace plume::AB
