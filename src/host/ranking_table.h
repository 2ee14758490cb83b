#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/database.h"

namespace plume {

/// One player's place on a board.
struct RankingRow {
    std::string country;
    std::int64_t score = 0;
    std::string userName;
    std::string mobileId;
};

/// The ranking stand-in's rows, one a player and board, in an SQLite file. Every value goes in
/// as a bound parameter. Any thread; calls take turns. Throws `DatabaseError`.
class RankingTable {
public:
    explicit RankingTable(const std::filesystem::path& file);

    /// Stores the player's latest score, name and country on the board. `nowMs` orders equal
    /// scores: the one reached first ranks higher.
    void Report(std::string_view board, const RankingRow& row, std::int64_t nowMs);
    /// Renames the player on every board; a player with no row yet gets none.
    void Rename(std::string_view mobileId, std::string_view userName);
    /// The best rows of the board, highest score first.
    std::vector<RankingRow> Best(std::string_view board, std::size_t count);

private:
    std::mutex m_mutex;
    Database m_database;
};

}  // namespace plume
