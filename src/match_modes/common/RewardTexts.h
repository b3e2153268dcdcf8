#pragma once

#include "core/currency/CurrencyData.h"

/// How the screens before and after a match write its rewards: the icon, then the amount in the currency's colour.
namespace Game::RewardTexts {

inline std::string Trophies(const Core::CurrencyData& trophy, std::string_view amount) {
    return fmt::format("{}<color=#0074EE>{}", trophy.GetTextSprite(), amount);
}

inline std::string Gold(const Core::CurrencyData& gold, std::string_view amount) {
    return fmt::format("{}<color=#FF7A00>{}", gold.GetTextSprite(), amount);
}

/// "+12", "-3", and a dash for nothing.
inline std::string Signed(int amount) {
    return amount == 0 ? "-" : fmt::format("{:+}", amount);
}

} // namespace Game::RewardTexts
