#pragma once

#include "engine/net/codecs/WireJson.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

struct sqlite3;

namespace Standins::Backend {

/// An SQLite database. Values reach a statement only as bound parameters. Every failure is thrown.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;
    /// The columns of one result by name.
    using Row = Engine::Json;

    /// The file is not a database, or a damaged one.
    struct DamagedError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// In memory when `file` is empty.
    explicit Database(const std::filesystem::path& file);

    void RunScript(const char* statements);
    /// Runs one statement of any kind.
    std::vector<Row> Run(const char* statement, Values values = {});
    std::optional<Row> Find(const char* statement, Values values = {});

    /// All that `work` writes is kept, or none of it if it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Standins::Backend
