#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace plume::AB {

/// The list of bundle asset names that a book's preload fetches, on the book's preview template.
class AbBookRes final : public Component {
public:
    static constexpr std::string_view kTypeName = "AbBookRes";

    void Describe(Fields& fields) override;

    std::vector<std::string> objs;
};

}  // namespace plume::AB
