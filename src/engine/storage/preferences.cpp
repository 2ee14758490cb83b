#include "engine/storage/preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"

namespace plume {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStoreFile = "preferences.db";
constexpr std::string_view kLockFile = "preferences.lock";
/// SQLite keeps these beside the store; they belong to it.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm"};

using Entry = std::variant<int, std::string>;

/// The entries in memory over an SQLite file in WAL mode. The engine calls `EndFrame` once a
/// frame, and the frame's writes become one transaction; with `synchronous=NORMAL` a commit
/// survives the end of the process at any instant, though not a power cut until `Flush`.
class PreferenceStore final : public Service<PreferenceStore> {
public:
    PreferenceStore();
    ~PreferenceStore() override;

    const Entry* Find(std::string_view key) const {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Entry entry);
    void Remove(std::string_view key);
    void RemoveAll();

    bool Flush();
    const fs::path& DamagedStore() const { return m_damagedStore; }
    bool IsFailing() const { return m_failing; }

    void EndFrame() override { Commit(); }

private:
    /// The statements go before the database that they belong to.
    struct Connection {
        std::unique_ptr<Database> database;
        std::optional<Statement> put;
        std::optional<Statement> remove;

        void Close() {
            put.reset();
            remove.reset();
            database.reset();
        }
    };

    void OpenStore();
    /// Opens the file for writing, loads its entries and prepares the writes. Throws
    /// `DatabaseError`, having changed nothing in a file that it finds damaged.
    void Connect();
    /// Loads what can be read from a store that cannot be written, and never writes to it.
    void ConnectReadOnly();
    void LoadEntries(Database& database);
    /// Moves the store and its companions aside, under one free name.
    bool SetAside(const std::string& reason);

    bool Commit();
    void WriteChanges();
    void ReportFailure(const std::string& reason);

    fs::path m_folder;
    fs::path m_file;
    std::optional<FolderLock> m_lock;
    Connection m_connection;
    std::map<std::string, Entry, std::less<>> m_entries;
    /// What has changed since the last commit: none for a removed entry.
    std::map<std::string, std::optional<Entry>, std::less<>> m_changes;
    bool m_removeAll = false;
    /// Set when the entries on the disk could not be read; this run then never writes.
    bool m_writesRefused = false;
    bool m_failing = false;
    fs::path m_damagedStore;
};

PreferenceStore::PreferenceStore() : m_folder(Engine::Current().Setup().playerFolder) {
    Expect(!m_folder.empty(), "the engine has a player's folder");
    m_file = m_folder / kStoreFile;
    OpenStore();
}

PreferenceStore::~PreferenceStore() {
    Commit();
    m_connection.Close();
}

void PreferenceStore::OpenStore() {
    std::error_code folderError;
    fs::create_directories(m_folder, folderError);

    m_lock.emplace(m_folder / kLockFile);
    if (m_lock->GetOutcome() == FolderLock::Outcome::Taken) {
        throw DataError(fmt::format(
            "Another copy of the game is already using the saved data in {}. Close it, then "
            "start the game again.",
            m_folder.string()));
    }

    try {
        Connect();
        return;
    } catch (const DatabaseError& error) {
        if (error.GetKind() != DatabaseError::Kind::Damaged) {
            m_connection.Close();
            ReportFailure(error.what());
            ConnectReadOnly();
            return;
        }
        m_connection.Close();
        if (!SetAside(error.what())) {
            m_writesRefused = true;
            return;
        }
    }

    try {
        Connect();
    } catch (const DatabaseError& error) {
        m_connection.Close();
        m_writesRefused = true;
        ReportFailure(error.what());
    }
}

void PreferenceStore::Connect() {
    Connection connection;
    connection.database = std::make_unique<Database>(m_file, Database::Access::ReadWrite);
    Database& database = *connection.database;
    // Checked before anything is written, so that a damaged file is kept as it was found.
    if (const std::string verdict = database.QueryText("PRAGMA quick_check"); verdict != "ok") {
        throw DatabaseError(DatabaseError::Kind::Damaged,
                            fmt::format("{}: {}", m_file.string(), verdict));
    }
    // A table of another shape is no store of ours; this too is found before any write.
    const bool hasEntries =
        database.QueryText(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'") == "1";
    if (hasEntries) {
        try {
            LoadEntries(database);
        } catch (const DatabaseError& error) {
            if (error.GetKind() != DatabaseError::Kind::Other) throw;
            throw DatabaseError(DatabaseError::Kind::Damaged, error.what());
        }
    }
    database.Execute("PRAGMA journal_mode=WAL");
    database.Execute("PRAGMA synchronous=NORMAL");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    connection.put = database.Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    connection.remove = database.Prepare("DELETE FROM entries WHERE key = ?");
    m_connection = std::move(connection);
}

void PreferenceStore::ConnectReadOnly() {
    m_writesRefused = true;
    std::error_code error;
    if (!fs::exists(m_file, error)) return;
    for (const Database::Access access :
         {Database::Access::ReadOnly, Database::Access::Immutable}) {
        try {
            Database database(m_file, access);
            LoadEntries(database);
            return;
        } catch (const DatabaseError&) {
            m_entries.clear();
        }
    }
}

void PreferenceStore::LoadEntries(Database& database) {
    Statement rows = database.Prepare("SELECT key, value FROM entries");
    while (rows.Step()) {
        const std::optional<std::string> key = rows.Text(0);
        if (!key) continue;
        if (const std::optional<std::int64_t> number = rows.Integer(1)) {
            if (*number >= INT32_MIN && *number <= INT32_MAX) {
                m_entries.insert_or_assign(*key, Entry(static_cast<int>(*number)));
            }
        } else if (std::optional<std::string> text = rows.Text(1)) {
            m_entries.insert_or_assign(*key, Entry(std::move(*text)));
        }
    }
}

bool PreferenceStore::SetAside(const std::string& reason) {
    const std::int64_t now = Engine::Current().GetClock().UnixMilliseconds();
    fs::path aside;
    std::error_code error;
    for (int attempt = 1;; ++attempt) {
        aside = m_folder / fmt::format("preferences.damaged-{}{}.db", now,
                                       attempt == 1 ? std::string() : fmt::format("-{}", attempt));
        if (!fs::exists(aside, error)) break;
    }

    // rename() would replace a file of that name: the name was found free, and the lock keeps
    // every other copy of the game out of the folder.
    if (::rename(m_file.c_str(), aside.c_str()) != 0) {
        LogError(
            "The saved data in {} is damaged ({}), and cannot be moved aside: {}. Nothing will "
            "be saved until it can.",
            m_file.string(), reason, std::strerror(errno));
        m_failing = true;
        return false;
    }
    for (const std::string_view suffix : kCompanionSuffixes) {
        const fs::path companion = fs::path(m_file).concat(suffix);
        if (fs::exists(companion, error)) {
            fs::rename(companion, fs::path(aside).concat(suffix), error);
        }
    }
    m_damagedStore = aside;
    LogWarning(
        "The saved data in {} was damaged ({}). It was kept as {}, and a new store was begun.",
        m_file.string(), reason, aside.string());
    return true;
}

void PreferenceStore::Set(std::string_view key, Entry entry) {
    const auto found = m_entries.find(key);
    if (found != m_entries.end()) {
        if (found->second == entry) return;
        found->second = entry;
    } else {
        m_entries.emplace(std::string(key), entry);
    }
    m_changes.insert_or_assign(std::string(key), std::move(entry));
}

void PreferenceStore::Remove(std::string_view key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    m_changes.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::RemoveAll() {
    m_entries.clear();
    m_changes.clear();
    m_removeAll = true;
}

bool PreferenceStore::Commit() {
    if (m_changes.empty() && !m_removeAll) return !m_failing;
    if (m_writesRefused || !m_connection.database) {
        m_failing = true;
        return false;
    }
    try {
        WriteChanges();
    } catch (const DatabaseError& error) {
        // What failed is undone; the changes stay, to be written by a later commit.
        try {
            m_connection.database->Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // SQLite has rolled back by itself.
        }
        m_connection.put->Reset();
        m_connection.remove->Reset();
        ReportFailure(error.what());
        return false;
    }
    m_changes.clear();
    m_removeAll = false;
    if (m_failing) {
        m_failing = false;
        LogInfo("The saved data in {} is stored again.", m_file.string());
    }
    return true;
}

void PreferenceStore::WriteChanges() {
    Database& database = *m_connection.database;
    database.Execute("BEGIN IMMEDIATE");
    if (m_removeAll) database.Execute("DELETE FROM entries");
    for (const auto& [key, change] : m_changes) {
        Statement& statement = change ? *m_connection.put : *m_connection.remove;
        statement.Bind(1, key);
        if (change) {
            std::visit(
                [&](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                        statement.Bind(2, std::int64_t{value});
                    } else {
                        statement.Bind(2, std::string_view(value));
                    }
                },
                *change);
        }
        statement.Step();
        statement.Reset();
    }
    database.Execute("COMMIT");
}

void PreferenceStore::ReportFailure(const std::string& reason) {
    // One message until storing works again, not one a frame.
    if (m_failing) return;
    m_failing = true;
    LogError(
        "The player's data cannot be saved ({}). Nothing stored is lost, and what changes "
        "is kept and saved as soon as the disk allows.",
        reason);
}

bool PreferenceStore::Flush() {
    if (!Commit() || !m_connection.database) return false;
    try {
        // A checkpoint syncs the log, copies it into the store and syncs the store.
        Statement checkpoint = m_connection.database->Prepare("PRAGMA wal_checkpoint(FULL)");
        return checkpoint.Step() && checkpoint.Integer(0) == 0;
    } catch (const DatabaseError& error) {
        ReportFailure(error.what());
        return false;
    }
}

}  // namespace

namespace Prefs {

void Open() {
    PreferenceStore::Instance();
}

bool Has(std::string_view key) {
    return PreferenceStore::Instance().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Entry* entry = PreferenceStore::Instance().Find(key);
    const int* value = entry ? std::get_if<int>(entry) : nullptr;
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Entry* entry = PreferenceStore::Instance().Find(key);
    const std::string* value = entry ? std::get_if<std::string>(entry) : nullptr;
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    PreferenceStore::Instance().Set(key, Entry(value));
}

void SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Instance().Set(key, Entry(std::string(value)));
}

void Remove(std::string_view key) {
    PreferenceStore::Instance().Remove(key);
}

void RemoveAll() {
    PreferenceStore::Instance().RemoveAll();
}

fs::path DamagedStore() {
    return PreferenceStore::Instance().DamagedStore();
}

bool IsFailing() {
    return PreferenceStore::Instance().IsFailing();
}

bool Flush() {
    return PreferenceStore::Instance().Flush();
}

}  // namespace Prefs

}  // namespace plume
