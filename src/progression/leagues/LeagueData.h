#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Main {

/// A place on the ladder.
struct RankIndex {
    int league = 0;
    int rank = 0;

    auto operator<=>(const RankIndex&) const = default;
};

/// The ladder of leagues, each a few ranks. Look-ups treat an index beyond the end as the last.
class LeagueData : public Asset {
public:
    struct Rank {
        std::string NameKey;
        std::string Title;
        const Sprite* OverrideIcon = nullptr;
        /// At or below this the player falls out of the rank.
        int DownThreshold = 0;
        /// At or above this the player rises out of it.
        int UpThreshold = 0;
        /// Of its bar, and of that bar's outline.
        Color GradientColor1;
        Color GradientColor2;
        Color StrokeGradientColor1;
        Color StrokeGradientColor2;

        const std::string& GetLocalizedName() const { return NameKey; }

        DESCRIBE(Rank, (), NameKey, Title, OverrideIcon, DownThreshold, UpThreshold, GradientColor1, GradientColor2,
                 StrokeGradientColor1, StrokeGradientColor2)
    };

    struct League {
        std::string NameKey;
        const Sprite* Icon = nullptr;
        std::vector<Rank> ranks;

        int GetRankCount() const { return static_cast<int>(ranks.size()); }
        const Rank& GetRank(int rankIndex) const;
        const std::string& GetLocalizedName() const { return NameKey; }

        DESCRIBE(League, (), NameKey, Icon, ranks)
    };

    struct Standing {
        const League* league = nullptr;
        const Rank* rank = nullptr;

        const Sprite* GetIcon() const { return rank->OverrideIcon ? rank->OverrideIcon : league->Icon; }
    };

    std::vector<League> leagues;
    /// The icon of league points inside text, one of those in text/markup.json.
    std::string PointsFontSpriteName;

    /// To put before a number of points: "<sprite=league_points>".
    std::string GetPointsTextSprite() const { return fmt::format("<sprite={}>", PointsFontSpriteName); }

    int GetLeagueCount() const { return static_cast<int>(leagues.size()); }
    const League& GetLeague(int leagueIndex) const;
    Standing GetRank(RankIndex index) const;

    /// The last rank is its own next, and the first its own previous.
    RankIndex GetNextRankIndex(RankIndex index) const;
    RankIndex GetPreviousRankIndex(RankIndex index) const;
    Standing GetNextRank(RankIndex index) const { return GetRank(GetNextRankIndex(index)); }

    /// Counted from the very first rank.
    int GetIndex(RankIndex index) const;
    std::string GetLocalizedLeagueAndRank(RankIndex index) const;

    /// Where a player who stands at `from` ends up with that many points, however many ranks away.
    RankIndex Walk(RankIndex from, int points) const;

    void OnRead(const Reader& reader) const;

    DESCRIBE(LeagueData, (Asset), leagues, PointsFontSpriteName)
};

} // namespace Main
