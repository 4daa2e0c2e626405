/*
 * Carries one sqlite3_stmt from compiling to finalizing. A round of use binds the parameters,
 * steps, reads the columns of the row and ends in Reset, because SQLite refuses new bindings while
 * a statement is part-way through its rows.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

bool SqliteStatement::Prepare(sqlite3* db, const char* sql) {
    // Finalizing null does nothing, so a first Prepare and a repeated one take the same path.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK &&
           statement_ != nullptr;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the viewed text need not outlive this
    // call.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInteger(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::BindReal(int index, double value) { sqlite3_bind_double(statement_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::Run() {
    // A statement that yields a row counts as not completed here.
    const bool done = Step() == SQLITE_DONE;
    Reset();
    return done;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

int64_t SqliteStatement::ColumnInteger(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The byte count keeps text with embedded zeros whole, and a NULL column gives an empty
    // string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace engine
