/*
 * Wraps one SQLite connection that all the server's threads share. A Transaction holds the
 * database's mutex from BEGIN until it is destroyed, so one runs at a time. Its statements are
 * prepared once for each SQL text and then reused, and the Rows of a query reset the statement
 * when they go. Opening creates the tables where they are missing and checks the file; a damaged
 * one is moved aside and replaced by an empty database.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace velmora::server {
namespace {

// A commit is in the write-ahead log before it returns, so what was answered outlives a killed process.
constexpr const char* Schema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS accounts (
        id         TEXT PRIMARY KEY,
        name       TEXT,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS identities (
        provider    TEXT NOT NULL,
        subject     TEXT NOT NULL,
        account     TEXT NOT NULL REFERENCES accounts,
        secret_hash TEXT,
        PRIMARY KEY (provider, subject)
    );
    CREATE INDEX IF NOT EXISTS identities_by_account ON identities (account);
    CREATE TABLE IF NOT EXISTS tokens (
        hash       TEXT PRIMARY KEY,
        kind       TEXT NOT NULL,
        account    TEXT NOT NULL REFERENCES accounts,
        expires_at INTEGER
    );
    CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at);
    CREATE TABLE IF NOT EXISTS resources (
        account TEXT NOT NULL REFERENCES accounts,
        name    TEXT NOT NULL COLLATE NOCASE,
        amount  INTEGER NOT NULL,
        PRIMARY KEY (account, name)
    );
    CREATE TABLE IF NOT EXISTS scores (
        arrival    INTEGER PRIMARY KEY AUTOINCREMENT,
        scope      TEXT NOT NULL,
        account    TEXT NOT NULL REFERENCES accounts,
        nickname   TEXT NOT NULL,
        score      INTEGER NOT NULL,
        expires_at INTEGER,
        UNIQUE (scope, account)
    );
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (scope, score DESC, arrival);
    CREATE INDEX IF NOT EXISTS scores_by_expiry ON scores (expires_at);
)sql";

// How long a statement waits for a lock that another connection holds on the file before it fails.
constexpr int BusyTimeoutMilliseconds = 5000;

// The message is that of the connection's latest failed call, so this must come before any other
// call on it.
[[noreturn]] void Fail(sqlite3* connection) { throw DatabaseError(sqlite3_errmsg(connection)); }

// Binds one parameter by its type. SQLite counts parameters from 1.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(std::string_view text) const {
        // An empty view may have a null pointer, which SQLite would bind as NULL and a NOT NULL
        // column would refuse. SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive
        // the call.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
};

/// Keeps the file under a name that no earlier one has, for whoever wants to try a rescue.
void SetAside(const std::filesystem::path& file) {
    const auto kept = fmt::format("{}.damaged-{}", file.string(), UnixSeconds());
    // The write-ahead log and its index move along, or the new database would find them under its
    // own name. Either may be missing, so errors are ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + suffix, kept + suffix, absent);
    }
    Log::Warning("The server's database is damaged. It was moved to {}", kept);
}

/// A file damaged past its first page opens, and only fails the queries that reach the damage: it is found here.
int IsWhole(sqlite3* connection) {
    bool whole = false;
    const auto readVerdict = [](void* whole, int, char** values, char**) {
        *static_cast<bool*>(whole) = values[0] && std::string_view(values[0]) == "ok";
        return 0;
    };
    const int result = sqlite3_exec(connection, "PRAGMA quick_check(1)", readVerdict, &whole, nullptr);
    if (result != SQLITE_OK) return result;
    // Damage that the check reports is returned as an error code, so the constructor handles it
    // like a file that fails to open.
    return whole ? SQLITE_OK : SQLITE_CORRUPT;
}

}  // namespace

// The statement stays in the database's cache, so it is reset for its next use and not finalized.
Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

// After it has returned false it must not be called again: SQLite would run the statement from the
// start.
bool Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::optional<std::string> Rows::OptionalText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    if (!text) return std::nullopt;
    // The length comes from SQLite, so text with a zero byte inside is kept whole. It is asked for
    // after the text, as fetching the text may convert the value.
    return std::string(text, sqlite3_column_bytes(statement_.get(), column));
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    int result = Open(file);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        // The connection is closed before its files are renamed.
        connection_.reset();
        SetAside(file);
        result = Open(file);
    }
    if (result != SQLITE_OK) {
        throw DatabaseError(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
}

int Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and that one must be closed
    // too.
    connection_.reset(connection);
    if (result != SQLITE_OK) return result;

    using std::filesystem::perms;
    // Comes before the schema, because SQLite gives the write-ahead log the permissions of the
    // database file.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // SQLite reads the file only when a statement needs it, so a file that is no database shows up
    // here and not in sqlite3_open.
    if (const int schema = sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr); schema != SQLITE_OK) {
        return schema;
    }
    return IsWhole(connection);
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.data(), -1, &statement, nullptr) != SQLITE_OK) {
        Fail(connection_.get());
    }
    statements_.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

// The lock is taken before BEGIN, as the connection can have only one transaction open.
Transaction::Transaction(Database& database) : database_(database), lock_(database.mutex_) { Execute("BEGIN"); }

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing is done after a commit. The
    // lock is a member and is released after this body, so the rollback still runs under it.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The Rows of an earlier query with the same text must be gone, since both would use one
// statement. Pass every parameter: a reset keeps the old values bound.
Rows Transaction::Query(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = database_.Prepare(sql.text);
    int index = 0;
    for (const auto& parameter : parameters) {
        if (std::visit(Binder{statement, ++index}, parameter) != SQLITE_OK) Fail(database_.connection_.get());
    }
    return Rows(statement);
}

int Transaction::Execute(Sql sql, Parameters parameters) {
    // One step runs a statement that returns no rows to its end. The temporary Rows then reset it
    // at once.
    Query(sql, parameters).Next();
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so after a BEGIN this number
    // means nothing.
    return sqlite3_changes(database_.connection_.get());
}

std::int64_t UnixSeconds() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

}  // namespace velmora::server
