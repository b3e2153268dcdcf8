/*
 * Collects complaints under a class name, and supplies the rules that values are held to. `Check`
 * joins the two: it asks the rule's `IsValid` and, on failure, files a message that ends in the
 * rule's `Complaint`, so a new rule needs just those two members.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/settings/SettingsRecords.h"

#include <fmt/format.h>

namespace VornGames::Framework {

/// What is wrong with some settings, by the class that it is wrong in.
struct ValidationResult {
    Engine::OrderedMap<std::string, std::vector<std::string>> Errors;

    // `AddError` creates a key only along with its first message, so an empty map means that
    // nothing was wrong.
    bool IsValid() const { return Errors.empty(); }
    void AddError(const std::string& key, std::string message) { Errors[key].push_back(std::move(message)); }

    /// Holds the member `name` of the class `key` to one of the rules below.
    template <class Rule, class Value>
    void Check(const std::string& key, std::string_view name, const Value& value, const Rule& rule) {
        if (!rule.IsValid(value))
            AddError(key, fmt::format("The {} {}", name, Rule::Complaint));
    }
};

struct VornRequiredString {
    static constexpr std::string_view Complaint = "is empty or null.";

    static bool IsValid(const std::string& text) { return !text.empty(); }
    // Tests only the string that `GetValue()` gives, not the one of each platform.
    static bool IsValid(const Common::VornPlatformSpecificString& text) { return IsValid(text.GetValue()); }
};

struct VornRequiredEnvironment {
    static constexpr std::string_view Complaint = "is null.";

    // One empty field is enough to fail the whole record.
    static bool IsValid(const SerializableEnvironmentInfo& info) {
        return !info.Environment.empty() && !info.AppId.empty() && !info.ClientSecret.empty();
    }
};

struct VornRequiredInt {
    static constexpr std::string_view Complaint = "does not fit given conditions";

    std::optional<int> Min;
    std::optional<int> Max;
    bool CanBeZero = false;

    bool IsValid(int value) const {
        // An absent bound is replaced by the value itself, which then passes: with a `Min` of 1
        // and no `Max`, 5 is tested as 5 >= 1 and 5 <= 5. Zero also needs `CanBeZero`, even where
        // it lies within the bounds.
        return value >= Min.value_or(value) && value <= Max.value_or(value) && (CanBeZero || value != 0);
    }
};

} // namespace VornGames::Framework
