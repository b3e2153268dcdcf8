/*
 * Runs SQL over one SQLite connection and turns failing status codes into exceptions. Run
 * prepares, binds, steps and finalizes a statement and gives its rows back as JSON objects; Find
 * keeps the first of them. Transact groups such calls, which must go through this same object to
 * belong to the transaction.
 */
#include "standins/backend/store/Database.h"

#include <sqlite3.h>

namespace Standins::Backend {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL and not as empty
    // text. SQLITE_STATIC means no copy is made, so the text must live until the statement has
    // run.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Indexing adds the name with a null value, which stays when the column is NULL.
        Engine::Json& value = row[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
            value = sqlite3_column_int64(statement, column);
        else if (const unsigned char* text = sqlite3_column_text(statement, column))
            value = std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // SQLite hands out a connection even when opening fails. It is owned before the check, so that
    // it is closed and its error message can be read.
    _connection.reset(opened);
    Check(status);
}

void Database::RunScript(const char* statements) {
    Check(sqlite3_exec(_connection.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
    int index = 0;
    for (const Value& value : values)
        Check(Bind(prepared, ++index, value));

    std::vector<Row> rows;
    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared))
        rows.push_back(ReadRow(prepared));
    Check(status);
    return rows;
}

std::optional<Database::Row> Database::Find(const char* statement, Values values) {
    std::vector<Row> rows = Run(statement, values);
    if (rows.empty())
        return std::nullopt;
    return std::optional<Row>(std::in_place, std::move(rows.front()));
}

void Database::Transact(const std::function<void()>& work) {
    // Stands outside the try: if BEGIN fails, as it does inside another transaction, this call has
    // nothing to roll back.
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Unchecked: after some errors SQLite has rolled back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        throw DamagedError(sqlite3_errmsg(_connection.get()));
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("Backend database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace Standins::Backend
