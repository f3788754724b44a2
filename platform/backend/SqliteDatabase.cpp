#include "platform/backend/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/UserOnlyFile.h"

namespace platform {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    // SQLite makes a new database 0644 less the umask, and its journal and WAL files take the
    // database's mode: made 0600 first, the whole set is the user's alone.
    if (path != ":memory:" && !path.empty()) {
        if (int fd = openUserOnly(path, O_RDWR | O_CREAT); fd >= 0) ::close(fd);
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + path + ": " + reason);
    }
    // Another process (a second game window, a maintainer's sqlite3 shell) may hold the file briefly.
    sqlite3_busy_timeout(db_, 2000);
    execute("PRAGMA foreign_keys = ON");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::execute(const char* fixedSql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, fixedSql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("sqlite: " + reason);
    }
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) { return SqliteStatement(db_, sql); }

}  // namespace platform
