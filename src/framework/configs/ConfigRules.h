#pragma once

#include "engine/Prelude.h"
#include "engine/assets/TableCheck.h"

namespace VornGames::Framework::Configs {

/// The rules that a remote-config model's values keep, wherever they come from: `--check-data` holds the authored
/// defaults to them, and the model holds every entry from the backend to them before taking it. A feature adds the
/// rules about its own tables in its `Register...Types`, so that a value that would break it is refused in one place.
template <class TData>
class ConfigRules : public Object {
public:
    /// Notes on `check` what `data` breaks.
    using Rule = void (*)(const TableCheck& check, const TData& data);

    static void Add(Rule rule) {
        std::vector<Rule>& rules = System<ConfigRules>()._rules;
        if (std::ranges::find(rules, rule) == rules.end())
            rules.push_back(rule);
    }

    /// One line a broken rule, each beginning with `where`.
    static std::vector<std::string> FindProblems(const TData& data, std::string where) {
        std::vector<std::string> problems;
        const TableCheck check{problems, std::move(where)};
        for (const Rule rule : System<ConfigRules>()._rules)
            rule(check, data);
        return problems;
    }

private:
    std::vector<Rule> _rules;
};

} // namespace VornGames::Framework::Configs
