#include "tools/practice/core/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace practice {
namespace {

constexpr int kBusyWaitMs = 2000;

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (!value.isText) return sqlite3_bind_int64(statement, index, value.number);
    return sqlite3_bind_text(statement, index, value.text.data(), static_cast<int>(value.text.size()), SQLITE_STATIC);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(std::string_view(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.emplace_back(sqlite3_column_int64(statement, column));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : m_pConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    m_pConnection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, kBusyWaitMs);
    // A table in play never waits for the disk, and a crash still leaves the file whole.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

int Database::run(const char* sql, Parameters parameters) {
    rows(sql, parameters);
    return sqlite3_changes(m_pConnection.get());
}

std::vector<Database::Row> Database::rows(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_pConnection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& value : parameters) check(bindValue(statement, ++index, value));

    std::vector<Row> found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) found.push_back(currentRow(statement));
    check(status);
    return found;
}

std::optional<Database::Row> Database::row(const char* sql, Parameters parameters) {
    std::vector<Row> found = rows(sql, parameters);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::int64_t Database::number(const char* sql, Parameters parameters) {
    const auto found = row(sql, parameters);
    return found ? found->front().number : 0;
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_pConnection.get()));
}

}  // namespace practice
