#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace practice {

/// A bound parameter or a column. SQL's NULL reads as 0 and "".
struct SqlValue {
    SqlValue(std::integral auto value) : number(static_cast<std::int64_t>(value)) {}
    SqlValue(std::string_view value) : text(value), isText(true) {}
    SqlValue(const std::string& value) : SqlValue(std::string_view(value)) {}
    SqlValue(const char* value) : SqlValue(std::string_view(value)) {}

    template <std::integral Integer>
    Integer as() const {
        return static_cast<Integer>(number);
    }

    std::int64_t number = 0;
    std::string text;
    bool isText = false;
};

/// SQLite, one statement at a time. Values go in only as parameters bound to "?", and texts are UTF-8. A failure
/// throws std::runtime_error.
class Database {
public:
    using Row = std::vector<SqlValue>;
    using Parameters = std::initializer_list<SqlValue>;

    /// An empty path keeps everything in memory.
    explicit Database(const std::string& path);

    /// Returns the number of rows changed.
    int run(const char* sql, Parameters parameters = {});
    std::vector<Row> rows(const char* sql, Parameters parameters = {});
    std::optional<Row> row(const char* sql, Parameters parameters = {});
    /// The first column of the first row, or 0.
    std::int64_t number(const char* sql, Parameters parameters = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_pConnection;
};

}  // namespace practice
