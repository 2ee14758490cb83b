#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace plume {

using Names = std::vector<std::string>;

/// A settled level of kinds 1 to `kinds`, each three times, free of chance.
struct Row : BoardFixture {
    explicit Row(int kinds = 6, bool standInModels = true)
        : BoardFixture({750, 1334}, 1, standInModels) {
        data().GameLevel(2);
        data().LevelConfigDTO.emplace();
        data().LevelConfigDTO->defaultMinProps = kinds;
        data().LevelConfigDTO->defaultMaxProps = kinds;
        board().SpwanItem();
        Run(3);
        // Name the kinds after their order, so that a test can speak of A, B and C.
        kindNames = board().ItemType;
    }
    std::string Kind(int index) const { return "Item_" + std::to_string(kindNames[index]); }
    void SendAll(std::initializer_list<int> kinds, double gapSeconds = 0.3) {
        for (const int kind : kinds) {
            ASSERT_TRUE(Send(Kind(kind))) << Kind(kind);
            Run(gapSeconds);
        }
    }
    Names Expect(std::initializer_list<int> kinds) const {
        Names names;
        for (const int kind : kinds) names.push_back(Kind(kind));
        return names;
    }
    std::vector<int> kindNames;
};

}  // namespace plume
