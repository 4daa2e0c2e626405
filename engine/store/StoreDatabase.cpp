/*
 * Runs one SQLite connection from its first check to its last sync. Open tests the file, switches
 * the journal and has Prepare create the table and compile the statements that later calls reuse.
 * Find reads one row and leaves its conversion to FoundValue, Apply wraps a batch of Put and Erase
 * calls in a transaction, and Checkpoint moves the journal into the file. Each use of a kept
 * statement ends in a reset, since one left on a row would keep its read transaction open.
 */
#include "engine/store/StoreDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace engine {

namespace {

std::string Quoted(std::string_view key) { return '"' + std::string(key) + '"'; }

// SQLite's integrity report on one log line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// Damage is what SQLite reports as a damaged file or as no database at all; everything else
// (locks, permissions, a full disk, I/O errors) says nothing about the file's contents.
bool IsDamage(int code) {
    // Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB)
    // masks to 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The text the first row of a fixed query gives, or nullopt when the query fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
    SqliteStatement query;
    if (!query.Prepare(db, sql) || query.Step() != SQLITE_ROW) return std::nullopt;
    return query.ColumnText(0);
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::filesystem::path& file, StoreOpenFailure& failure) {
    // Another copy of the game may hold the file for a moment; commits later never wait.
    constexpr int kOpenWaitMilliseconds = 1000;
    // A file that is there already holds a store; one SQLite opens as empty lost it.
    std::error_code ec;
    // This must be asked before sqlite3_open_v2, which may create the file.
    const bool existed = std::filesystem::exists(file, ec);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the result is looked at, because a failed open usually still hands
    // out a connection that has to be closed.
    std::unique_ptr<StoreDatabase> store(new StoreDatabase(db));
    const auto fail = [&](std::string reason, bool damaged) {
        failure = {std::move(reason), damaged};
        return nullptr;
    };
    const auto failWithError = [&] { return fail(sqlite3_errmsg(db), IsDamage(sqlite3_errcode(db))); };
    // Without a connection there is no message to ask for, so the text comes from the result code
    // alone.
    if (opened != SQLITE_OK) return db ? failWithError() : fail(sqlite3_errstr(opened), false);
    sqlite3_busy_timeout(db, kOpenWaitMilliseconds);
    // Opening does not yet read the contents, so a file that is no database first shows up at this
    // query.
    const std::optional<std::string> check = QueryText(db, "PRAGMA quick_check");
    if (!check) return failWithError();
    if (*check != "ok") return fail("integrity check: " + OneLine(*check), true);
    // A file of zero bytes passes the check above as an empty database. The table is looked for
    // before Prepare runs, since its CREATE TABLE IF NOT EXISTS would hide that the entries were
    // gone.
    if (existed) {
        const std::optional<std::string> tables =
            QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
        if (!tables) return failWithError();
        if (*tables == "0") {
            failure = {"no table of entries", false, true};
            return nullptr;
        }
    }
    const std::optional<std::string> journal = QueryText(db, "PRAGMA journal_mode=WAL");
    if (!journal) return failWithError();
    if (*journal != "wal") {
        Log::Warning("store " + file.string() + " keeps a " + *journal + " journal: this file system has no WAL");
    }
    if (!store->Prepare()) return failWithError();
    sqlite3_busy_timeout(db, 0);
    return store;
}

void StoreDatabase::CloseConnection::operator()(sqlite3* db) const { sqlite3_close(db); }

// SQLite resolves table names while compiling, so the table has to exist before the statements
// that use it. The chain stops at the first failure, which leaves that error on the connection for
// Open to report.
bool StoreDatabase::Prepare() {
    return
        sqlite3_exec(Db(),
                     "PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        find_.Prepare(Db(), "SELECT value FROM entries WHERE key = ?1") &&
        put_.Prepare(Db(),
                     "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value") &&
        erase_.Prepare(Db(), "DELETE FROM entries WHERE key = ?1") &&
        eraseAll_.Prepare(Db(), "DELETE FROM entries") && begin_.Prepare(Db(), "BEGIN IMMEDIATE") &&
        commit_.Prepare(Db(), "COMMIT") && rollback_.Prepare(Db(), "ROLLBACK") &&
        checkpoint_.Prepare(Db(), "PRAGMA wal_checkpoint(FULL)");
}

std::optional<StoreValue> StoreDatabase::Find(std::string_view key) {
    find_.BindText(1, key);
    const int step = find_.Step();
    std::optional<StoreValue> value;
    if (step == SQLITE_ROW) {
        value = FoundValue(key);
    } else if (step != SQLITE_DONE) {
        Log::Error("store: reading key " + Quoted(key) + " failed: " + sqlite3_errmsg(Db()));
    }
    // The reset waits until the value has been copied out and any error message read, because it
    // ends the row that FoundValue reads from.
    find_.Reset();
    return value;
}

std::optional<StoreValue> StoreDatabase::FoundValue(std::string_view key) const {
    switch (find_.ColumnType(0)) {
        case SQLITE_INTEGER: {
            const int64_t stored = find_.ColumnInteger(0);
            // The range is tested on the 64-bit value, before narrowing: 2147483648 is one past
            // the largest int and would otherwise come out as a different number.
            if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()) {
                return static_cast<int>(stored);
            }
            Log::Warning("store: key " + Quoted(key) + " holds " + std::to_string(stored) +
                         ", beyond the int range; it reads as absent");
            return std::nullopt;
        }
        case SQLITE_FLOAT: {
            const double stored = find_.ColumnReal(0);
            // An infinity passes, as a float can hold it too. A finite 1e39 is refused, because
            // the largest float is about 3.4e38.
            if (!std::isfinite(stored) || std::abs(stored) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(stored);
            }
            Log::Warning("store: key " + Quoted(key) + " holds " + std::to_string(stored) +
                         ", beyond the float range; it reads as absent");
            return std::nullopt;
        }
        case SQLITE_TEXT: return find_.ColumnText(0);
        default:
            Log::Warning("store: key " + Quoted(key) + " holds a value that is no int, float or text; it reads as absent");
            return std::nullopt;
    }
}

bool StoreDatabase::ReadOnly() const { return sqlite3_db_readonly(Db(), "main") == 1; }

bool StoreDatabase::Apply(const PendingChanges& changes, std::string& failure) {
    // BEGIN IMMEDIATE asks for the write lock at once, so a competing writer makes the batch fail
    // before it has changed anything.
    bool written = begin_.Run();
    // Erasing everything goes first so that the batch's own entries survive it: with "a" set to 1
    // in the same batch, the table ends up holding just that entry.
    if (written && changes.ErasesAll()) written = eraseAll_.Run();
    for (auto it = changes.Changes().begin(); written && it != changes.Changes().end(); ++it) {
        // An entry without a value stands for a key to erase.
        written = it->second ? Put(it->first, *it->second) : Erase(it->first);
    }
    if (written) written = commit_.Run();
    if (!written) {
        // The message is taken before the rollback, which would replace it with its own result.
        failure = sqlite3_errmsg(Db());
        // A failed BEGIN opens no transaction, and SQLite ends one itself after some errors.
        // Autocommit is on again in both cases, and a ROLLBACK would then fail.
        if (!sqlite3_get_autocommit(Db())) rollback_.Run();
    }
    return written;
}

bool StoreDatabase::Put(const std::string& key, const StoreValue& value) {
    put_.BindText(1, key);
    std::visit(
        [this](const auto& v) {
            using Kind = std::decay_t<decltype(v)>;
            // The branches are chosen at compile time because a string could not be passed to
            // BindInteger at all. Binding by kind is what lets FoundValue recover the kind from
            // the column type.
            if constexpr (std::is_same_v<Kind, int>) put_.BindInteger(2, v);
            if constexpr (std::is_same_v<Kind, float>) put_.BindReal(2, v);
            if constexpr (std::is_same_v<Kind, std::string>) put_.BindText(2, v);
        },
        value);
    return put_.Run();
}

bool StoreDatabase::Erase(const std::string& key) {
    erase_.BindText(1, key);
    return erase_.Run();
}

bool StoreDatabase::Checkpoint(std::string& failure) {
    const int step = checkpoint_.Step();
    const bool complete = step == SQLITE_ROW && checkpoint_.ColumnInteger(0) == 0;
    if (step != SQLITE_ROW) {
        failure = std::string("syncing to disk: ") + sqlite3_errmsg(Db());
    } else if (!complete) {
        Log::Warning("store: syncing to disk waits for another connection to the file");
    }
    checkpoint_.Reset();
    return complete;
}

}  // namespace engine
