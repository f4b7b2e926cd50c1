/*
 * Runs SQL on one SQLite connection and turns SQLite's result codes into exceptions. A statement
 * is prepared once, then bound and stepped as often as needed, and its columns are read after a
 * step that returned true. Statements own their SQLite handle, and the connection is closed with
 * sqlite3_close_v2, which waits for statements that are still open.
 */
#include "engine/platform/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

// The message is that of the latest call on the connection, so check must come before any other
// call on it.
void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

Database::Statement::Statement(sqlite3_stmt* prepared) : statement(prepared, sqlite3_finalize) {}

Database::Statement& Database::Statement::bind(std::initializer_list<Value> values) {
    sqlite3_stmt* raw = statement.get();
    // SQLite refuses to bind to a statement that is still running, so the reset comes first.
    // Clearing leaves every mark NULL, which is why a monostate value needs no call below: {1, {},
    // "a"} binds marks 1 and 3 and leaves 2 NULL.
    sqlite3_reset(raw);
    sqlite3_clear_bindings(raw);
    int index = 0;
    for (const Value& value : values) {
        ++index;
        int result = SQLITE_OK;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            result = sqlite3_bind_int64(raw, index, *whole);
        } else if (const auto* real = std::get_if<double>(&value)) {
            result = sqlite3_bind_double(raw, index, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, because the values may be gone before
            // the first step.
            result =
                sqlite3_bind_text(raw, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_db_handle(raw), result);
    }
    return *this;
}

bool Database::Statement::step() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

Database::Value Database::Statement::column(int index) const {
    sqlite3_stmt* raw = statement.get();
    switch (sqlite3_column_type(raw, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(raw, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(raw, index);
        // Text and blobs both become strings by their byte count, so zero bytes inside them
        // survive.
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, index));
            return std::string(bytes, bytes + sqlite3_column_bytes(raw, index));
    }
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close_v2) {
    // SQLite would make it readable by all; its journal takes the file's own mode.
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); made >= 0)
        close(made);
    sqlite3* opened = nullptr;
    // Without SQLITE_OPEN_CREATE, only a file that exists is opened; the empty one made above
    // counts as a new database. SQLite can give a handle even on failure, so it is owned before
    // the check, which reads its message and may throw.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened);
    check(opened, result);
}

void Database::execute(const char* sql) {
    check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is compiled; anything after it is ignored.
    check(connection.get(), sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    return Statement{prepared};
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so a rival writer makes this fail before work has run.
    // SQLite has no nested BEGIN, so work must not call transaction again.
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // The result is not checked, so that the error which led here is the one that reaches the
        // caller.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
