/*
 * Turns measured win rates into the chance of one match. A rate is looked up by tour and by mode
 * or challenge, then moved in log odds by how the player's gear compares with the typical gear at
 * their trophies. Load has to run before a chance is asked for, as the lookups read the rates that
 * it keeps.
 */
#include "Odds.h"

#include "app/shell/saves/DifficultySave.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesDifficultyData.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/StatData.h"
#include "progression/simulator/ProgressionSimulator.h"
#include "world/tours/TourData.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Balance {
namespace {

/// So that a sure thing in the measurements still leaves room for a bad day.
constexpr float Certainty = 0.99f;

float ToLogOdds(float chance) {
    // Keeps the chance within 0.01 to 0.99: at 0 or 1 the log odds would be infinite, and no gear
    // could move them.
    const float clamped = std::clamp(chance, 1 - Certainty, Certainty);
    return std::log(clamped / (1 - clamped));
}

float FromLogOdds(float logOdds) {
    return 1 / (1 + std::exp(-logOdds));
}

} // namespace

void Odds::Load(const std::filesystem::path& file) {
    std::ifstream stream{file};
    if (!stream)
        throw std::runtime_error{fmt::format("cannot read the measured win rates in {}", file.string())};
    std::stringstream text;
    text << stream.rdbuf();
    _rates = ParseJson(text.str());
}

float Odds::GetWinChance(const Main::TourData& tour, std::string_view mode, int trophies) const {
    return MoveByGear(GetMeasuredRate(tour, mode), trophies);
}

float Odds::GetCampaignWinChance(const Main::TourData& tour, std::string_view mode, int trophies) const {
    // A cap below the largest float means that one is set, which picks the rate after a loss.
    const bool isCapped = _difficulty->GetSkillRangeCap(&tour) < std::numeric_limits<float>::max();
    const std::string afterLast = fmt::format("{} after a {}", mode, isCapped ? "loss" : "win");
    const auto rates = _rates.find(tour.GetAssetName());
    // Only this tour's own campaign rate counts; without it the mode's plain rate is used, which
    // may come from an earlier tour.
    if (rates == _rates.end() || !rates->contains(afterLast))
        return GetWinChance(tour, mode, trophies);
    return MoveByGear(rates->at(afterLast).get<float>(), trophies);
}

float Odds::GetChallengeWinChance(const Main::TourData& tour, const Challenges::ChallengeData& challenge,
                                  int trophies) const {
    using Mode = Challenges::ChallengesDifficultyData::DifficultyMode;
    const float rate = GetMeasuredRate(tour, challenge.ChallengeId, true);
    const bool isSizedByThePlayer = challenge.Difficulty && challenge.Difficulty->DifficultyType == Mode::Relative;
    return isSizedByThePlayer ? rate : MoveByGear(rate, trophies);
}

float Odds::MoveByGear(float rate, int trophies) const {
    // Adding logarithms multiplies the odds: a rate of 0.5 is odds of 1, twice the typical power
    // makes them 2, and the chance becomes 2 / 3.
    return FromLogOdds(ToLogOdds(rate) + GetAdvantage(trophies));
}

float Odds::GetAdvantage(int trophies) const {
    const auto& snapshots = _typical->GetStatSnapshots();
    if (snapshots.empty())
        return 0;
    // The first snapshot at or above the trophies, which relies on their rising order: with
    // snapshots at 100 and 200, 120 trophies take the one at 200. Beyond the last, the last one
    // stands.
    const auto typical =
        std::ranges::find_if(snapshots, [&](const auto& each) { return each.trophyCount >= trophies; });
    const auto& stats = (typical == snapshots.end() ? snapshots.back() : *typical).stats;
    const auto& database = Assets::Get<Combat::StatDatabase>();
    const float typicalPower =
        static_cast<float>(stats.GetOr(database.Hp->Id, 1) * stats.GetOr(database.Attack->Id, 1));
    const float power = _gear->GetTotalStat(database.Hp) * _gear->GetTotalStat(database.Attack);
    // Equal power gives 0, which leaves the odds alone; so does a power that is not positive, as
    // it has no logarithm.
    return typicalPower > 0 && power > 0 ? std::log(power / typicalPower) : 0;
}

float Odds::GetMeasuredRate(const Main::TourData& tour, std::string_view id, bool isChallenge) const {
    const auto& tours = Assets::Get<Main::TourDatabase>().Tours;
    const auto place = std::ranges::find(tours, &tour);
    // Walks back from the tour itself to the first one. The + 1 is there because a reverse
    // iterator points at the element before its base. A tour that is not in the list starts the
    // walk at the last one.
    for (auto each = std::make_reverse_iterator(place == tours.end() ? place : place + 1); each != tours.rend();
         ++each) {
        const auto found = _rates.find((*each)->GetAssetName());
        if (found == _rates.end())
            continue;
        const Json* rates = &*found;
        if (isChallenge) {
            const auto challenges = found->find("challenges");
            if (challenges == found->end())
                continue;
            rates = &*challenges;
        }
        if (const auto rate = rates->find(std::string{id}); rate != rates->end())
            return rate->get<float>();
    }
    throw std::runtime_error{fmt::format("no win rate was measured for {} {} in or before {}",
                                         isChallenge ? "the challenge" : "the mode", id, tour.GetAssetName())};
}

} // namespace Balance
