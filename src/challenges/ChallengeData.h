#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"
#include "core/toolbox/values/UniqueDataAsset.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "rewards/kinds/RawRewards.h"

namespace App {
class ChallengesConfigs;
}

namespace Challenges {

struct ChallengesDifficultyData;

enum class ChallengeType : std::int32_t { Permanent = 0, Daily = 1, Timed = 2 };
DESCRIBE_ENUM(ChallengeType, Permanent, Daily, Timed)

enum class ChallengeGameMode : std::int32_t { Classic = 0, DeathMatch = 1, WallSmash = 2, DailyWallSmash = 3 };
DESCRIBE_ENUM(ChallengeGameMode, Classic, DeathMatch, WallSmash, DailyWallSmash)

/// One match of a challenge's path, and what winning it pays.
struct ChallengePathNode {
    /// Fixed, unless `DynamicReward` is set.
    RewardDataPtr Reward;
    /// Sized from the player's tour when it is claimed, so that it stays worth playing for.
    std::optional<Rewards::DynamicRawRewardData> DynamicReward;

    ChallengePathNode() = default;
    explicit ChallengePathNode(RewardDataPtr reward) : Reward(std::move(reward)) {}

    DESCRIBE(ChallengePathNode, (), Reward, DynamicReward)
};

/// What a mode needs to know of a challenge beyond its path.
struct IChallengeSettings {
    virtual ~IChallengeSettings() = default;
};

/// `{ "kind": "DailyWallSmash", "WallShotCounts": [3, 4, 6] }`
struct DailyWallSmashSettings : IChallengeSettings {
    /// The shots that each wall takes, in wall order. A daily event's own list wins over this one.
    std::vector<int> WallShotCounts;

    DESCRIBE(DailyWallSmashSettings, (), WallShotCounts)
};

/// The look of a challenge's title over its label's font and size: its fill, and its outline and shadow, whose lengths
/// are fractions of the font size.
struct ChallengeFontMaterial {
    Color color = Color::White;
    float outline = 0;
    Color outlineColor = Color::Black;
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Clear;

    DESCRIBE(ChallengeFontMaterial, (), color, outline, outlineColor, shadowOffset, shadowColor)
};

/// How a challenge's entries look.
struct ChallengeVisualData : Asset {
    const Sprite* Bg = nullptr;
    /// The picture of the challenge on the trophy road.
    const Sprite* RewardPathIcon = nullptr;
    Color Color1 = Color::White, Color2 = Color::White, Color3 = Color::White, Color4 = Color::White,
          Color5 = Color::White, Color6 = Color::White, Color7 = Color::White;
    const Font* FontAsset = nullptr;
    /// The title's colour, outline and shadow; absent, the title keeps the look of its template.
    std::optional<ChallengeFontMaterial> FontMaterial;

    DESCRIBE(ChallengeVisualData, (Asset), Bg, RewardPathIcon, Color1, Color2, Color3, Color4, Color5, Color6, Color7,
             FontAsset, FontMaterial)
};

/// A short run of matches that the player plays for a reward at every step, paid with tickets. The row's name is its
/// `Uid`, which the save knows a permanent challenge by; `ChallengeId` is what the backend and the calendar name.
///
/// Rows are read once and shared, yet two things change while the game runs: the path that the backend or a calendar
/// event hands over, and the trophies that the road or an event asks for. Those two are kept apart as mutable state.
struct ChallengeData : UniqueDataAsset {
    const ChallengeVisualData* VisualData = nullptr;
    std::string ChallengeTitle;
    std::string Description;
    std::string ChallengeId;
    /// None leaves the opponent that the match would have had.
    const ChallengesDifficultyData* Difficulty = nullptr;
    /// A permanent challenge is listed only once this one is completed.
    const ChallengeData* UnlockAfterChallenge = nullptr;
    int TicketRequired = 1;
    int ResetGemRequired = 5;
    /// Gold for opening it the first time; nothing at 0.
    int FreeCoinsOnUnlock = 0;
    ChallengeType Type = ChallengeType::Permanent;
    ChallengeGameMode GameMode = ChallengeGameMode::Classic;
    std::shared_ptr<const IChallengeSettings> ChallengeSettings;
    std::vector<ChallengePathNode> challengePath;

    /// The path handed over at run time; while it has a node, the authored one is ignored.
    mutable std::vector<ChallengePathNode> OverriddenChallengePath;

    /// Every reader of a path uses this.
    const std::vector<ChallengePathNode>& ChallengePath() const;
    /// The last node; null for an empty path.
    const ChallengePathNode* MainReward() const;

    int TrophyThreshold() const { return _trophyThreshold; }
    /// A backend entry for this challenge in `remote` that asks for trophies of its own wins over `value`.
    void SetTrophyThreshold(int value, const App::ChallengesConfigs* remote) const;

    /// "DUEL", "DEATHMATCH" or "WALL SMASH"; both Wall Smash modes read the same.
    std::string GetGameModeString() const;

    void OnRead(const Reader& reader);

    DESCRIBE(ChallengeData, (UniqueDataAsset), VisualData, ChallengeTitle, Description, ChallengeId, Difficulty,
             UnlockAfterChallenge, TicketRequired, ResetGemRequired, FreeCoinsOnUnlock, Type, GameMode,
             ChallengeSettings, challengePath)

private:
    mutable int _trophyThreshold = 0;
};

/// Challenges in the order that the editor gave them.
struct ChallengesDatabase : Asset {
    std::vector<const ChallengeData*> ChallengesList;

    /// Null for an id that it does not hold.
    const ChallengeData* FindById(std::string_view challengeId) const;

    DESCRIBE(ChallengesDatabase, (Asset), ChallengesList)
};

/// The challenges that the hub always lists once they unlock, in the hub's order.
struct PermanentChallengesDatabase : ChallengesDatabase {
    const std::vector<const ChallengeData*>& Challenges() const { return ChallengesList; }

    DESCRIBE(PermanentChallengesDatabase, (ChallengesDatabase))
};

/// Every challenge that a timed event may name; the first stands in for an event that names none.
struct TimedChallengeSettingsData : ChallengesDatabase {
    DESCRIBE(TimedChallengeSettingsData, (ChallengesDatabase))
};

/// Every challenge that a daily event may name; the first stands in for an event that names none.
struct DailyChallengeSettingsData : ChallengesDatabase {
    DESCRIBE(DailyChallengeSettingsData, (ChallengesDatabase))
};

} // namespace Challenges
