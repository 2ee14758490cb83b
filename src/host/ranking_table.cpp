/*
 * Stores ranking rows in SQLite, one for each pair of board and player, and reads a board back in
 * rank order. The constructor creates the table and its index, which the other methods' statements
 * depend on. Report, Rename and Best each hold the mutex for their whole body, so threads sharing
 * the object use its one connection in turn.
 */
#include "host/ranking_table.h"

namespace plume {

RankingTable::RankingTable(const std::filesystem::path& file)
    : m_database(file, Database::Access::ReadWrite) {
    // Another table over the same file, such as a second copy of the game's, waits its turn
    // rather than failing.
    m_database.Execute("PRAGMA busy_timeout = 5000;");
    // Existing rows survive a restart, since nothing is created twice. The conflict clause in
    // `Report` needs this primary key: SQLite rejects an upsert whose conflict target matches no
    // unique constraint.
    m_database.Execute(
        "CREATE TABLE IF NOT EXISTS rows ("
        " board TEXT NOT NULL, mobile_id TEXT NOT NULL, user_name TEXT NOT NULL,"
        " country TEXT NOT NULL, score INTEGER NOT NULL, reached_at INTEGER NOT NULL,"
        " PRIMARY KEY (board, mobile_id));"
        "CREATE INDEX IF NOT EXISTS rows_by_rank ON rows (board, score DESC, reached_at);");
}

// In the update, a bare column name means the value stored before it. With 500 stored at moment
// 1000, a report of 500 at 2000 keeps 1000, while 400 at 3000 stores both 400 and 3000.
void RankingTable::Report(std::string_view board, const RankingRow& row, std::int64_t nowMs) {
    const std::lock_guard lock(m_mutex);
    // A score that did not change keeps the moment at which it was first reached.
    Statement upsert = m_database.Prepare(
        "INSERT INTO rows (board, mobile_id, user_name, country, score, reached_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT (board, mobile_id) DO UPDATE SET"
        " user_name = excluded.user_name, country = excluded.country,"
        " reached_at = CASE WHEN score = excluded.score THEN reached_at"
        " ELSE excluded.reached_at END,"
        " score = excluded.score");
    upsert.Bind(1, board);
    upsert.Bind(2, row.mobileId);
    upsert.Bind(3, row.userName);
    upsert.Bind(4, row.country);
    upsert.Bind(5, row.score);
    upsert.Bind(6, nowMs);
    upsert.Step();
}

void RankingTable::Rename(std::string_view mobileId, std::string_view userName) {
    const std::lock_guard lock(m_mutex);
    Statement rename = m_database.Prepare("UPDATE rows SET user_name = ?1 WHERE mobile_id = ?2");
    rename.Bind(1, userName);
    rename.Bind(2, mobileId);
    rename.Step();
}

std::vector<RankingRow> RankingTable::Best(std::string_view board, std::size_t count) {
    const std::lock_guard lock(m_mutex);
    // The id comes last in the order so that rows equal in score and moment still have a fixed
    // order.
    Statement best = m_database.Prepare(
        "SELECT country, score, user_name, mobile_id FROM rows WHERE board = ?1"
        " ORDER BY score DESC, reached_at, mobile_id LIMIT ?2");
    best.Bind(1, board);
    best.Bind(2, static_cast<std::int64_t>(count));
    std::vector<RankingRow> rows;
    while (best.Step()) {
        // The column numbers follow the SELECT list, which is in the field order of `RankingRow`;
        // change them together.
        rows.push_back({best.Text(0).value_or(""), best.Integer(1).value_or(0),
                        best.Text(2).value_or(""), best.Text(3).value_or("")});
    }
    return rows;
}

}  // namespace plume
