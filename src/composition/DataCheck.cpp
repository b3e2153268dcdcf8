#include "composition/DataCheck.h"

#include "engine/assets/CheckAssets.h"

namespace Composition {
namespace {

/// Adds a line to `problems` for each rule between tables that the data breaks.
using TableCheck = void (*)(std::vector<std::string>& problems);

/// One for each feature whose tables have to agree with others.
const std::vector<TableCheck> TableChecks{};

} // namespace

std::vector<std::string> CheckData() {
    std::vector<std::string> problems = Engine::CheckAllAssets();
    // Tables that do not load cannot be compared.
    if (problems.empty()) {
        for (const TableCheck check : TableChecks)
            check(problems);
    }
    return problems;
}

} // namespace Composition
