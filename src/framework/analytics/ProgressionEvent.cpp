/*
 * Holds the parameters of a progress step and splits them for sending: numbers are packed into one
 * JSON list together with the duration and attempt, and the rest stay separate parameters.
 */
#include "framework/analytics/ProgressionEvent.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace VornGames::Framework::Analytics {

void ProgressionEvent::AddParam(const std::string& name, Json value, bool overrideExisting) {
    // Null is dropped even when overriding, so it can't erase a value that is already there.
    if (!value.is_null() && (overrideExisting || !HasParam(name)))
        EventParams.Set(name, std::move(value));
}

void ProgressionEvent::AddParams(const Parameters& parameters, bool overrideExisting) {
    for (const auto& [name, value] : parameters)
        AddParam(name, value, overrideExisting);
}

OrderedMap<std::string, double> ProgressionEvent::GetNumericEventParams() const {
    OrderedMap<std::string, double> numbers;
    for (const auto& [name, value] : EventParams) {
        // Booleans don't count as numbers in the JSON library, so they end up among the
        // non-numeric parameters.
        if (value.is_number())
            numbers.Set(name, value.get<double>());
    }
    return numbers;
}

Parameters ProgressionEvent::GetNonNumericEventParams() const {
    Parameters others = EventParams;
    others.RemoveIf([](const auto& entry) { return entry.second.is_number(); });
    return others;
}

std::string ProgressionEvent::GetProgressionValue() const {
    // With the type "Success" the keys become "Success_duration" and "Success_attempt"; with no
    // type they have no prefix.
    const std::string prefix = ProgressionType.empty() ? "" : ProgressionType + "_";
    Json items = Json::array();
    const auto add = [&](const std::string& key, double value) {
        if (value != 0)
            items.push_back({{"key", prefix + key}, {"value", value}});
    };

    constexpr double Hundredths = 100;
    // Rounds to hundredths: 12.346 seconds become 12.35, while 0.004 becomes 0 and is left out by
    // the check in add.
    add("duration", std::round(duration * Hundredths) / Hundredths);
    add("attempt", attempt);
    for (const auto& [name, value] : GetNumericEventParams())
        add(name, value);
    return ToJsonText(items);
}

std::string ProgressionEvent::ToString() const {
    return fmt::format(
        "Progression01: {0} -- Progression02: {1} -- ProgressionType: {2} -- ProgressionValue: {3} -- EventParams: {4}",
        boost::to_lower_copy(Progression01), Progression02, ProgressionType, GetProgressionValue(),
        Serialize(EventParams));
}

} // namespace VornGames::Framework::Analytics
