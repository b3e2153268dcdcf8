/*
 * Looks up members of an event's JSON and notes through `Require` what breaks a rule, under a path
 * built by `Join`. `List`, `Object`, `Integer`, `Text` and `Flag` go through `Find` first, so that
 * absence is handled in one place, and the type is tested before the value is read. A null from
 * `List` or `Object` leaves the caller nothing to descend into.
 */
#include "content/liveops/EventContentCheck.h"

namespace Content::LiveOps {

std::string EventContentCheck::Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

// An index takes no dot: "offers" and 3 give "offers[3]", and joining "amount" to that gives
// "offers[3].amount".
std::string EventContentCheck::Join(std::string_view path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

const Json* EventContentCheck::Find(const Json& object, std::string_view path, std::string_view key,
                                    Presence presence) const {
    const auto found = object.find(key);
    // An explicit JSON null counts as absent, so it passes for an optional member and is noted as
    // missing for a required one.
    if (found == object.end() || found->is_null()) {
        Require(presence == Presence::Optional, "\"{}\" is missing", Join(path, key));
        return nullptr;
    }
    return &*found;
}

const Json::array_t* EventContentCheck::List(const Json& object, std::string_view path, std::string_view key,
                                             std::size_t maxCount, Presence presence) const {
    const Json* found = Find(object, path, key, presence);
    if (!found)
        return nullptr;
    // Being optional excuses only absence: a member that is there with the wrong type is noted
    // either way.
    if (!Require(found->is_array(), "\"{}\" is not a list", Join(path, key)))
        return nullptr;
    const auto& list = found->get_ref<const Json::array_t&>();
    // A list of exactly `maxCount` entries passes. A longer one is withheld whole, so the caller
    // does not walk its entries.
    if (!Require(list.size() <= maxCount, "\"{}\" has {} entries, over the limit of {}", Join(path, key), list.size(),
                 maxCount))
        return nullptr;
    return &list;
}

const Json* EventContentCheck::Object(const Json& object, std::string_view path, std::string_view key,
                                      Presence presence) const {
    const Json* found = Find(object, path, key, presence);
    if (!found)
        return nullptr;
    return Require(found->is_object(), "\"{}\" is not an object", Join(path, key)) ? found : nullptr;
}

void EventContentCheck::Integer(const Json& object, std::string_view path, std::string_view key, std::int64_t min,
                                std::int64_t max, Presence presence) const {
    if (const Json* found = Find(object, path, key, presence))
        WholeNumber(*found, Join(path, key), min, max);
}

// Takes the value instead of its key, so that `Integer` and the elements of a list share one test.
// The type test has to return early, since the reads below need an integer.
void EventContentCheck::WholeNumber(const Json& value, const std::string& path, std::int64_t min,
                                    std::int64_t max) const {
    // Whole numbers only: 2e9 arrives as a float, and a float must not be rounded into something that passes.
    if (!Require(value.is_number_integer(), "\"{}\" is not a whole number", path))
        return;
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                 : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    Require(fits, "\"{}\" is {}, outside the limits of {} to {}", path, value.dump(), min, max);
}

void EventContentCheck::Text(const Json& object, std::string_view path, std::string_view key, std::size_t maxLength,
                             Presence presence) const {
    const Json* found = Find(object, path, key, presence);
    if (!found)
        return;
    if (!Require(found->is_string(), "\"{}\" is not a text", Join(path, key)))
        return;
    // The length is counted in bytes, not characters: "é" in UTF-8 takes two.
    Require(found->get_ref<const std::string&>().size() <= maxLength, "\"{}\" is {} bytes long, over the limit of {}",
            Join(path, key), found->get_ref<const std::string&>().size(), maxLength);
}

void EventContentCheck::Flag(const Json& object, std::string_view path, std::string_view key) const {
    // A flag is never required, and nothing is converted: 0, 1 and "true" are all noted.
    if (const Json* found = Find(object, path, key, Presence::Optional))
        Require(found->is_boolean(), "\"{}\" is not true or false", Join(path, key));
}

bool EventContentCheck::AllObjects(const Json::array_t& list, std::string_view path) const {
    // Stops at the first misfit: for "offers" holding {}, 5, 7 only "offers[1]" is noted. An empty
    // list passes.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!Require(list[index].is_object(), "\"{}\" is not an object", Join(path, index)))
            return false;
    }
    return true;
}

} // namespace Content::LiveOps
