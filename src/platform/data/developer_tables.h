#pragma once

#include <functional>
#include <memory>

namespace plume {

/// The developer data tables, which the developer tools read and fill. The app's data keeps one
/// from its start; it loads nothing until a developer form asks for a record.
class DeveloperTables {
public:
    virtual ~DeveloperTables() = default;

    using Maker = std::function<std::unique_ptr<DeveloperTables>()>;
    /// Makes the tables of the developer tools, which install the maker as they register; without
    /// one, an empty holder.
    static std::unique_ptr<DeveloperTables> Make();
    static void SetMaker(Maker maker) { s_maker = std::move(maker); }

private:
    static inline Maker s_maker;
};

inline std::unique_ptr<DeveloperTables> DeveloperTables::Make() {
    if (s_maker) return s_maker();
    return std::make_unique<DeveloperTables>();
}

}  // namespace plume
