#pragma once
#include "platform/backend/SqliteDatabase.h"

namespace platform {

// All or nothing: rolls back unless commit() was reached, so a failed request leaves no half write.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction() {
        if (!done_) {
            try {
                db_.execute("ROLLBACK");
            } catch (...) {  // nothing sensible to do while unwinding
            }
        }
    }
    void commit() {
        db_.execute("COMMIT");
        done_ = true;
    }

private:
    SqliteDatabase& db_;
    bool done_ = false;
};

}  // namespace platform
