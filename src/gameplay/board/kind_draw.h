#pragma once

#include <vector>

namespace plume {

/// Draws a level's kinds: distinct numbers at random from 1 to a theme's model count.
class FilterData {
public:
    static FilterData& Intance();

    /// `FilterNumber` distinct numbers from 1 to `allNumber` in the order drawn, capped at
    /// `allNumber`. The same list is refilled by every call.
    std::vector<int>& GetDataList(int FilterNumber, int allNumber);

    std::vector<int> AllNumberList;
    std::vector<int> needReturnList;
    int needFilterNumber = 0;
};

}  // namespace plume
