#pragma once

#include "app/Prelude.h"

#include <filesystem>

// clang-format off
namespace Combat { class GearUtility; class ProgressionSimulator; }
namespace Main { struct TourData; }
// clang-format on

namespace Balance {

/// The chance that a middling player wins a match. Bot matches (`tools/feel`) measure how often a middling player in
/// the gear that is typical for a tour wins each mode there; a player whose gear is ahead of that, or behind it, has
/// their odds moved in proportion: twice the typical health times attack doubles the odds of a win.
class Odds : public Object {
public:
    /// The measured rates: `{"tour_id": {"mode_id": rate, ...}, ...}`. Throws when the file cannot be read.
    void Load(const std::filesystem::path& file);

    /// The measured rate for the tour and mode, moved by the player's gear against the typical gear at their
    /// trophies. A mode that was not measured for a tour takes the rate of the nearest earlier tour that has one.
    float GetWinChance(const Main::TourData& tour, std::string_view mode, int trophies) const;
    /// How far the player's health times attack is above the typical player's at those trophies, as a logarithm.
    float GetAdvantage(int trophies) const;

private:
    float GetMeasuredRate(const Main::TourData& tour, std::string_view mode) const;

    Inject<Combat::GearUtility> _gear{this};
    Inject<Combat::ProgressionSimulator> _typical{this};
    Json _rates;
};

} // namespace Balance
