// Runs SQL that answers no rows on a store's connection, with SQLite's own message on failure.
#pragma once
#include <sqlite3.h>

#include <string>

namespace engine {

inline bool SqliteExec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (error) *error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

}  // namespace engine
