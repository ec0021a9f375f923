#include "server/Database.h"

#include <sqlite3.h>

namespace Corvane::Server {
namespace {

constexpr int busyMilliseconds = 5000;
constexpr std::uintmax_t blockBytes = 4096;
// The log starts with a header, and each page in it carries one of its own; each page of a large value carries the
// number of the next.
constexpr std::uintmax_t logHeaderBytes = 32;
constexpr std::uintmax_t frameHeaderBytes = 24;
constexpr std::uintmax_t linkBytes = 4;
// The log's index grows in parts, each of which finds that many of the log's pages; the first part holds a header too.
constexpr std::uintmax_t indexPartBytes = 32768;
constexpr std::uintmax_t framesInIndexPart = 4096;
constexpr std::uintmax_t framesInFirstIndexPart = 4062;

void Check(int result) {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
}

// The disk hands out whole blocks.
std::uintmax_t InBlocks(std::uintmax_t bytes) {
    return (bytes + blockBytes - 1) / blockBytes * blockBytes;
}

// What the log's index takes once it finds that many of the log's pages.
std::uintmax_t IndexBytes(std::uintmax_t frames) {
    if (frames == 0) return 0;
    if (frames <= framesInFirstIndexPart) return indexPartBytes;
    return (1 + (frames - framesInFirstIndexPart + framesInIndexPart - 1) / framesInIndexPart) * indexPartBytes;
}

// To SQLite a null pointer is NULL, and not an empty value.
const char* Start(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

Rows::Rows(sqlite3_stmt* prepared) : statement(prepared, &sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::optional<std::int64_t> Rows::OptionalNumber(int column) const {
    if (sqlite3_column_type(statement.get(), column) == SQLITE_NULL) return std::nullopt;
    return Number(column);
}

std::string Rows::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(statement.get(), column))) : std::string();
}

void Rows::Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement.get(), ++bound, number));
}

void Rows::Bind(std::optional<std::int64_t> number) {
    number ? Bind(*number) : Check(sqlite3_bind_null(statement.get(), ++bound));
}

void Rows::Bind(std::string_view text) {
    Check(sqlite3_bind_text64(statement.get(), ++bound, Start(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(Blob blob) {
    Check(sqlite3_bind_blob64(statement.get(), ++bound, Start(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

Database::Database(const std::filesystem::path& file, const char* schema)
    : path(file), connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    Check(sqlite3_busy_timeout(opened, busyMilliseconds));
    Check(sqlite3_exec(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr));
    Transact([&] { Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr)); });
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection.get());
}

std::int64_t Database::Changes() const {
    return sqlite3_changes64(connection.get());
}

std::uintmax_t Database::DiskBytesAfter(std::uintmax_t pages) {
    const auto onDisk = [&](const char* suffix) {
        std::error_code absent;
        const std::uintmax_t size = std::filesystem::file_size(path.string() + suffix, absent);
        return absent ? 0 : size;
    };
    const std::uintmax_t page = Number("PRAGMA page_size");
    const std::uintmax_t free = Number("PRAGMA freelist_count");
    const std::uintmax_t grown = Number("PRAGMA page_count") + (pages > free ? pages - free : 0);
    const std::uintmax_t file = std::max(InBlocks(onDisk("")), InBlocks(grown * page));
    const std::uintmax_t logNow = onDisk("-wal");
    const std::uintmax_t log =
        pages == 0 ? logNow : std::max(logNow, logHeaderBytes) + pages * (page + frameHeaderBytes);
    const std::uintmax_t index = std::max(InBlocks(onDisk("-shm")), IndexBytes(log / (page + frameHeaderBytes)));
    return file + InBlocks(log) + index;
}

std::uintmax_t Database::PagesFor(std::uintmax_t bytes, std::uintmax_t otherPages) {
    return bytes / (Number("PRAGMA page_size") - linkBytes) + 1 + otherPages;
}

std::uintmax_t Database::BytesOfPages(std::uintmax_t pages) {
    const std::uintmax_t page = Number("PRAGMA page_size");
    return pages * (page + frameHeaderBytes + page);
}

void Database::EmptyLog() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection.get()));
    statements.try_emplace(sql, prepared, &sqlite3_finalize);
    return prepared;
}

// After a full disk SQLite has rolled back by itself, and this fails harmlessly.
void Database::RollBack() noexcept {
    sqlite3_exec(connection.get(), "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
}

}  // namespace Corvane::Server
