#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Corvane::Server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes that are no text.
struct Blob {
    std::string_view bytes;
};

// One execution of a prepared statement, standing before its first row.
class Rows {
public:
    explicit Rows(sqlite3_stmt* prepared);

    bool Next();
    std::int64_t Number(int column) const;
    std::optional<std::int64_t> OptionalNumber(int column) const;
    std::string Bytes(int column) const;

private:
    friend class Database;
    void Bind(std::int64_t number);
    void Bind(std::optional<std::int64_t> number);
    void Bind(std::string_view text);
    void Bind(Blob blob);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;  // Letting go only resets it.
    int bound = 0;
};

// An SQLite file in which a finished change survives a crash. Statements are literals, prepared once; values only ever
// reach them as parameters. For one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    Database(const std::filesystem::path& file, const char* schema);

    template <std::size_t length> Rows Query(const char (&sql)[length], const auto&... values) {
        Rows rows(Prepare(sql));
        (rows.Bind(values), ...);
        return rows;
    }
    template <std::size_t length> void Execute(const char (&sql)[length], const auto&... values) {
        for (Rows rows = Query(sql, values...); rows.Next();) {
        }
    }
    std::int64_t LastInsertedId() const;
    // The rows that the last statement inserted, changed or deleted.
    std::int64_t Changes() const;

    // The room that the file, its log and the log's index take on disk, in whole blocks, with the room that the file
    // will take once the pages in the log are written back: the log keeps the size that it has grown to.
    std::uintmax_t DiskBytes() { return DiskBytesAfter(0); }
    // The same once a change that writes `pages` pages has been written. Each page goes into the log first, with a
    // header of its own, however many pages deleted rows have left free within the file; only the file's growth is
    // spared by those. The log grows from the size that it has on disk, which it keeps until it is emptied.
    std::uintmax_t DiskBytesAfter(std::uintmax_t pages);
    // The pages that a change writes at most that stores `bytes` in large values and writes `otherPages` pages besides:
    // each page of a large value carries the number of the next.
    std::uintmax_t PagesFor(std::uintmax_t bytes, std::uintmax_t otherPages);
    // What `pages` pages take on disk at most, in the log and once more in the file.
    std::uintmax_t BytesOfPages(std::uintmax_t pages);
    // Writes the log back into the file and empties it, so that its pages take room only once. While another
    // connection reads, it may leave the log as it is.
    void EmptyLog();

    // Either all that `change` does is kept, or none of it. Transactions may nest.
    void Transact(const auto& change) {
        Execute("SAVEPOINT change");
        try {
            change();
            Execute("RELEASE change");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    sqlite3_stmt* Prepare(const char* sql);
    void RollBack() noexcept;

    // The one number that `sql` gives.
    template <std::size_t length> std::uintmax_t Number(const char (&sql)[length]) {
        Rows rows = Query(sql);
        return rows.Next() ? std::uintmax_t(rows.Number(0)) : 0;
    }

    std::filesystem::path path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

}  // namespace Corvane::Server
