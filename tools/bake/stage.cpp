/*
 * Keeps the stages of the bake in one table sorted by name, filled by registration and read by the
 * lookups.
 */
#include "bake/stage.h"

#include <algorithm>
#include <vector>

#include "engine/core/failure.h"

namespace plume::bake {

namespace {

// Built on the first call, so stages that register from the statics of other files find it ready
// in whatever order those run.
std::vector<Stage>& Table() {
    static std::vector<Stage> table;
    return table;
}

}  // namespace

bool RegisterStage(Stage stage) {
    std::vector<Stage>& table = Table();
    Expect(!FindStage(stage.name), "a stage name is registered once");
    const auto place =
        std::lower_bound(table.begin(), table.end(), stage,
                         [](const Stage& a, const Stage& b) { return a.name < b.name; });
    // Inserting may move the stages, so pointers and spans taken earlier no longer hold.
    table.insert(place, stage);
    return true;
}

std::span<const Stage> Stages() {
    return Table();
}

const Stage* FindStage(std::string_view name) {
    for (const Stage& stage : Table()) {
        if (stage.name == name) return &stage;
    }
    return nullptr;
}

}  // namespace plume::bake
