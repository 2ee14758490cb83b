#pragma once

#include "resources/assets/resource_context.h"

namespace plume::AB {

/// A resource context for scripts, rooted at "lua/"; it has nothing built in to load.
class LuaWork final : public AbWork {
public:
    LuaWork() : AbWork("lua") {}

    void LoadBuiltin() {}
};

}  // namespace plume::AB
