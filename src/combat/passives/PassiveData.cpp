/*
 * Builds descriptions by passing one text through each condition, then the chance, then the effect
 * itself.
 */
#include "combat/passives/PassiveData.h"

namespace Combat {

std::string EffectData::GetDescription(std::string text) const {
    for (const auto& condition : Conditions)
        text = condition->GetDescription(std::move(text));
    return OnDescription(ReplaceToken(std::move(text), "[CHANCE]", FormatPercent(Chance)));
}

std::string ReplaceToken(std::string text, std::string_view token, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the token can't cause
    // an endless loop.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string FormatPercent(float fraction) {
    return fmt::format("{}%", static_cast<int>(std::floor(fraction * 100)));
}

} // namespace Combat
