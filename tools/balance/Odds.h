#pragma once

#include "app/Prelude.h"

#include <filesystem>

// clang-format off
namespace App { class DifficultySave; }
namespace Challenges { struct ChallengeData; }
namespace Combat { class GearUtility; class ProgressionSimulator; }
namespace Main { struct TourData; }
// clang-format on

namespace Balance {

/// The chance that a middling player wins a match. Bot matches (`tools/feel`) measure how often a middling player in
/// the gear that is typical for a tour wins each mode there; a player whose gear is ahead of that, or behind it, has
/// their odds moved in proportion: twice the typical health times attack doubles the odds of a win.
///
/// Those matches each start afresh, with no cap on the opponent's skill. A campaign's do not: a loss caps the tour's
/// next opponents at the skill of the one who won it, and only a win lifts the cap. So bot matches played as a
/// campaign also measure how often the match after a win is won there, and the match after a loss
/// (`"classic after a win"`, `"classic after a loss"`), and the tour's campaign matches take those.
///
/// A challenge sets up its own opponents, from its difficulty and how far along its path the match is, and not from
/// the tour: bot matches played along each challenge's path, as its Play button starts them, measure its own rate in
/// each tour. Those follow the path as a player does, a win moving on and a loss playing the same match again, so
/// that one rate for the whole path takes as many matches to see it through as the real path does.
class Odds : public Object {
public:
    /// The measured rates: `{"tour_id": {"mode_id": rate, "mode_id after a win": rate, ..., "challenges":
    /// {"challenge_id": rate, ...}}, ...}`. Throws when the file cannot be read.
    void Load(const std::filesystem::path& file);

    /// The measured rate for the tour and mode, moved by the player's gear against the typical gear at their
    /// trophies. A mode that was not measured for a tour takes the rate of the nearest earlier tour that has one.
    float GetWinChance(const Main::TourData& tour, std::string_view mode, int trophies) const;
    /// The same for the tour's next campaign match: the tour's rate after a loss while its opponents are capped, and
    /// after a win while they are not, where those were measured for the tour. A tour that has just opened meets the
    /// bottom of its band first, which no rate was measured for: that match takes the rate after a loss, the nearest.
    float GetCampaignWinChance(const Main::TourData& tour, std::string_view mode, int trophies) const;
    /// The rate measured for the challenge in the tour, or in the nearest earlier tour that has one; moved by the
    /// player's gear as a mode's is, unless the challenge sizes its opponents as a multiple of the player's own stats,
    /// where better gear makes for a stronger opponent too.
    float GetChallengeWinChance(const Main::TourData& tour, const Challenges::ChallengeData& challenge,
                                int trophies) const;
    /// How far the player's health times attack is above the typical player's at those trophies, as a logarithm.
    float GetAdvantage(int trophies) const;

private:
    /// Of the mode, or of the challenge with that id where `isChallenge`.
    float GetMeasuredRate(const Main::TourData& tour, std::string_view id, bool isChallenge = false) const;
    float MoveByGear(float rate, int trophies) const;

    Inject<App::DifficultySave> _difficulty{this};
    Inject<Combat::GearUtility> _gear{this};
    Inject<Combat::ProgressionSimulator> _typical{this};
    Json _rates;
};

} // namespace Balance
