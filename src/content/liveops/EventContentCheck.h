#pragma once

#include "engine/Prelude.h"
#include "engine/assets/TableCheck.h"

namespace Content::LiveOps {

/// Holds the JSON of one live event's content to its feature's rules, naming each field that breaks one by its path
/// ("offers[3].amount") and the limit that it breaks. A member that is absent passes unless it is required; one of the
/// wrong type never does.
class EventContentCheck {
public:
    enum class Presence { Optional, Required };

    explicit EventContentCheck(const TableCheck& check) : _check(check) {}

    /// The list under `key`, or null when it is absent or broken (which is noted).
    const Json::array_t* List(const Json& object, std::string_view path, std::string_view key, std::size_t maxCount,
                              Presence presence = Presence::Optional) const;
    /// The object under `key`, or null when it is absent or broken (which is noted).
    const Json* Object(const Json& object, std::string_view path, std::string_view key,
                       Presence presence = Presence::Optional) const;
    void Integer(const Json& object, std::string_view path, std::string_view key, std::int64_t min, std::int64_t max,
                 Presence presence = Presence::Optional) const;
    /// A value itself, such as an element of a list, named by its path.
    void WholeNumber(const Json& value, const std::string& path, std::int64_t min, std::int64_t max) const;
    void Text(const Json& object, std::string_view path, std::string_view key, std::size_t maxLength,
              Presence presence = Presence::Optional) const;
    void Flag(const Json& object, std::string_view path, std::string_view key) const;
    /// Every element of `list` is an object; gives false, noting the first that is not.
    bool AllObjects(const Json::array_t& list, std::string_view path) const;

    /// "offers[3]", or the key alone at the top.
    static std::string Join(std::string_view path, std::string_view key);
    static std::string Join(std::string_view path, std::size_t index);

    /// For a rule of its own; gives back whether it holds.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        _hasProblems = _hasProblems || !holds;
        return _check.Require(holds, problem, std::forward<Args>(args)...);
    }
    bool HasProblems() const { return _hasProblems; }

private:
    /// The member, or null when it is absent (noted when it is required).
    const Json* Find(const Json& object, std::string_view path, std::string_view key, Presence presence) const;

    const TableCheck& _check;
    mutable bool _hasProblems = false;
};

} // namespace Content::LiveOps
