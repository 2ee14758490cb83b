#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace plume {

/// What SQLite refused, with its reason. The message names the file.
class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        /// The file is not a database, or its contents do not hold together.
        Damaged,
        /// The disk is full, read-only, or failed; the file itself may be sound.
        Storage,
        /// Another connection holds the file.
        Busy,
        Other,
    };

    DatabaseError(Kind kind, const std::string& message)
        : std::runtime_error(message), m_kind(kind) {}

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};

/// A statement prepared on a `Database`, which it must not outlive. Parameters count from 1 and
/// columns from 0, as in SQL.
class Statement {
public:
    Statement(sqlite3* database, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void Bind(int parameter, std::int64_t value);
    void Bind(int parameter, std::string_view text);

    /// Runs it to the next row: false once there is none. Throws `DatabaseError`.
    bool Step();
    /// Makes it ready to run again, with its parameters cleared.
    void Reset();

    /// The column's value as a whole number or a text; none if it is of another type.
    std::optional<std::int64_t> Integer(int column) const;
    std::optional<std::string> Text(int column) const;

private:
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

/// One connection to an SQLite file.
class Database {
public:
    enum class Access {
        /// Made if it is missing.
        ReadWrite,
        ReadOnly,
        /// Read-only, trusting that nothing changes the file: for a folder that cannot be written,
        /// where SQLite could not even record that it reads.
        Immutable,
    };

    /// Throws `DatabaseError`.
    Database(const std::filesystem::path& file, Access access);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs statements that return nothing that is needed. Throws `DatabaseError`.
    void Execute(std::string_view sql);
    /// The first column of the first row, as text; empty if there is none.
    std::string QueryText(std::string_view sql);
    Statement Prepare(std::string_view sql);

private:
    sqlite3* m_database = nullptr;
};

}  // namespace plume
