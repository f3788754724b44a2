/*
 * Carries one prepared statement from compilation to finalizing. The constructor prepares it, the
 * chainable bind calls fill its parameters, then step() or run() executes it and the column
 * readers look at the current row. Result codes of preparing, binding and stepping go through
 * check(), which turns failures into exceptions.
 */
#include "platform/backend/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr), "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::check(int rc, const char* what) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    throw std::runtime_error(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
}

SqliteStatement& SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's view need not
    // outlive it.
    check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindInteger(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    check(rc, "step");
    return rc == SQLITE_ROW;
}

void SqliteStatement::run() {
    while (step()) {
    }
}

std::string SqliteStatement::text(int column) const {
    const unsigned char* p = sqlite3_column_text(stmt_, column);
    if (!p) return {};
    // The byte count is asked for after the text, so it measures the UTF-8 form and embedded zero
    // bytes are kept.
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

}  // namespace platform
