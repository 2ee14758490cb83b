/*
 * Draws distinct kinds by taking each drawn number out of a pool. Pool and result belong to the
 * one shared instance and are rebuilt by every call, so a caller that needs a result beyond the
 * next draw must copy it.
 */
#include "gameplay/board/kind_draw.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "framework/core/framework_log.h"

namespace plume {

FilterData& FilterData::Intance() {
    static FilterData instance;
    return instance;
}

std::vector<int>& FilterData::GetDataList(int FilterNumber, int allNumber) {
    Log::Info("zpv GetDataList content num:" + std::to_string(allNumber));
    needFilterNumber = FilterNumber;
    AllNumberList.clear();
    needReturnList.clear();
    for (int number = 1; number <= allNumber; ++number) AllNumberList.push_back(number);
    // More kinds than the pool holds cannot be drawn: the pool is used up instead.
    const int count = std::clamp(FilterNumber, 0, allNumber < 0 ? 0 : allNumber);
    for (int i = 0; i < count; ++i) {
        // With 2 of 4 wanted and indices 2 and 1, the pool 1,2,3,4 gives 3, then 1,2,4 gives 2.
        const int index = Random::Range(0, static_cast<int>(AllNumberList.size()));
        needReturnList.push_back(AllNumberList[static_cast<std::size_t>(index)]);
        AllNumberList.erase(AllNumberList.begin() + index);
    }
    std::string drawn;
    for (const int kind : needReturnList) drawn += std::to_string(kind) + ",";
    Log::Info("zpv GetDataList content needReturnList:" + drawn);
    return needReturnList;
}

}  // namespace plume
