#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

/// Notes the rules that one file of data breaks, where loading that file alone cannot tell.
class TableCheck {
public:
    TableCheck(std::vector<std::string>& problems, std::string file) : _problems(&problems), _file(std::move(file)) {}

    /// Gives back whether it holds, for checks that build on it.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds)
            _problems->push_back(fmt::format("{}: {}", _file, fmt::format(problem, std::forward<Args>(args)...)));
        return holds;
    }

    template <class List, class GetId = std::identity>
    void RequireUniqueIds(const List& list, GetId getId = {}) const {
        std::set<std::string> seen;
        for (const auto& each : list) {
            const std::string& id = std::invoke(getId, each);
            Require(!id.empty() && seen.insert(id).second, "the id '{}' is empty or used twice", id);
        }
    }

private:
    std::vector<std::string>* _problems;
    std::string _file;
};

} // namespace Engine
