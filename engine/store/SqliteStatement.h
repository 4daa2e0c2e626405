#pragma once
// A prepared SQLite statement that is kept and reused. Values only ever reach SQL through
// Bind*, never by building SQL text.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Compiles fixed SQL; false (the database holds the message) when it does not compile.
    bool Prepare(sqlite3* db, const char* sql);

    void BindText(int index, std::string_view text);
    void BindInteger(int index, int64_t value);
    void BindReal(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Makes the statement ready for its next use and clears its bindings.
    void Reset();
    // Steps a statement that returns no rows and resets it; true when it completed.
    bool Run();

    // Columns of the row the last Step stopped at.
    int ColumnType(int column) const;
    int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
