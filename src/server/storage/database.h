#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::server {

class DatabaseError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The rows of one query, read one after another.
class Rows {
public:
    /// Moves to the next row; false when there is none.
    bool Next();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const { return OptionalText(column).value_or(""); }
    std::optional<std::string> OptionalText(int column) const;

private:
    friend class Transaction;
    explicit Rows(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// The server's SQLite file. It is reached only through a `Transaction`.
class Database {
public:
    /// Opens the file, creating it and its tables when they are missing. A damaged file is set aside.
    explicit Database(const std::filesystem::path& file);

private:
    friend class Transaction;

    int Open(const std::filesystem::path& file);
    sqlite3_stmt* Prepare(std::string_view sql);

    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

/// Has the database to itself while it lives. Whatever it did not commit is undone.
class Transaction {
public:
    /// Only a literal can be SQL, so outside input can travel as a parameter and in no other way.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        std::string_view text;
    };
    using Parameters = std::initializer_list<std::variant<std::nullptr_t, std::int64_t, std::string_view>>;

    explicit Transaction(Database& database);
    ~Transaction();

    [[nodiscard]] Rows Query(Sql sql, Parameters parameters = {});
    bool Exists(Sql sql, Parameters parameters) { return Query(sql, parameters).Next(); }

    /// Returns the number of rows changed.
    int Execute(Sql sql, Parameters parameters = {});

    void Commit() { Execute("COMMIT"); }

private:
    Database& database_;
    std::lock_guard<std::mutex> lock_;
};

/// The present moment as the tables keep it.
std::int64_t UnixSeconds();

}  // namespace velmora::server
