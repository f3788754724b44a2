#pragma once
#include <string>
#include <string_view>

#include "platform/backend/SqliteStatement.h"

struct sqlite3;

namespace platform {

// An open SQLite database: a file, or ":memory:". Opening failures throw std::runtime_error.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Runs fixed SQL text (schema, transaction control); never text built from a request.
    void execute(const char* fixedSql);
    SqliteStatement prepare(std::string_view sql);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform
