/*
 * Wraps SQLite connections and prepared statements, and turns failed opens, binds and steps into
 * DatabaseError. Results go through Check or, in Step, straight to Throw, which takes the message
 * from the connection and sorts the code with KindOf. A Statement is bound, stepped and read in
 * that order, and needs Reset before it is bound again. Database hands out statements on its own
 * connection and uses one itself in QueryText.
 */
#include "engine/storage/database.h"

#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace plume {

namespace {

DatabaseError::Kind KindOf(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, gives 10,
    // which is SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DatabaseError::Kind::Damaged;
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return DatabaseError::Kind::Storage;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DatabaseError::Kind::Busy;
        default:
            return DatabaseError::Kind::Other;
    }
}

[[noreturn]] void Throw(sqlite3* database, int code) {
    const char* file = database ? sqlite3_db_filename(database, "main") : nullptr;
    const char* message = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    throw DatabaseError(KindOf(code),
                        fmt::format("{}: {}", file && *file ? file : "a database", message));
}

/// The path as the path part of a "file:" address, in which these three would mean more.
std::string UriPath(std::string_view path) {
    std::string escaped;
    for (const char c : path) {
        // The percent sign is escaped as well, or a name that holds %41 would be read as A. The
        // name a#b.db becomes a%23b.db.
        if (c == '%' || c == '?' || c == '#') {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK) Throw(database, code);
}

}  // namespace

Statement::Statement(sqlite3* database, std::string_view sql) : m_database(database) {
    // If this throws, the destructor does not run; SQLite has then left the statement null, so
    // there is nothing to finalize.
    Check(database, sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()),
                                       &m_statement, nullptr));
}

Statement::Statement(Statement&& other) noexcept
    : m_database(other.m_database), m_statement(std::exchange(other.m_statement, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_database = other.m_database;
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

void Statement::Bind(int parameter, std::int64_t value) {
    Check(m_database, sqlite3_bind_int64(m_statement, parameter, value));
}

void Statement::Bind(int parameter, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text at once, as the view may end before the step.
    Check(m_database, sqlite3_bind_text(m_statement, parameter, text.data(),
                                        static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Statement::Step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Throw(m_database, code);
}

void Statement::Reset() {
    // The result only repeats the failure of the last step, which Step has thrown already.
    // Bindings outlast a reset, hence the second call.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::optional<std::int64_t> Statement::Integer(int column) const {
    // Asked first, since SQLite would convert: the text 12 would come back as a number, and NULL
    // as 0.
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(m_statement, column);
}

std::optional<std::string> Statement::Text(int column) const {
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

Database::Database(const std::filesystem::path& file, Access access) {
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = file.string();
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = "file:" + UriPath(name) + "?immutable=1";
            break;
    }
    const int code = sqlite3_open_v2(name.c_str(), &m_database, flags, nullptr);
    if (code != SQLITE_OK) {
        // Copied before the close, as the text belongs to the connection. A failed open usually
        // still leaves a connection to close, and the destructor does not run after a throw.
        const std::string message =
            fmt::format("{}: {}", file.string(),
                        m_database ? sqlite3_errmsg(m_database) : sqlite3_errstr(code));
        sqlite3_close(m_database);
        m_database = nullptr;
        throw DatabaseError(KindOf(code), message);
    }
    sqlite3_extended_result_codes(m_database, 1);
}

Database::~Database() {
    // Puts off the real close while statements are still open.
    sqlite3_close_v2(m_database);
}

void Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise.
    const std::string text(sql);
    Check(m_database, sqlite3_exec(m_database, text.c_str(), nullptr, nullptr, nullptr));
}

std::string Database::QueryText(std::string_view sql) {
    Statement statement(m_database, sql);
    if (!statement.Step()) return {};
    if (std::optional<std::string> text = statement.Text(0)) return *text;
    // A whole number is written out, so a count of 1 gives the text 1; NULL, real and blob values
    // give an empty string.
    if (std::optional<std::int64_t> number = statement.Integer(0)) return std::to_string(*number);
    return {};
}

Statement Database::Prepare(std::string_view sql) {
    return Statement(m_database, sql);
}

}  // namespace plume
