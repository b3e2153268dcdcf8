#pragma once

#include "rewards/kinds/RawRewards.h"

namespace Events::WinStreakPath {

/// What follows the last round of an event.
enum class RoundMode : std::int32_t {
    /// The event is over once every round is complete.
    End = 0,
    /// The rounds start again from the first.
    Loop = 1,
    /// The last round is played again and again.
    RepeatLast = 2,
};
DESCRIBE_ENUM(RoundMode, End, Loop, RepeatLast)

/// One node of a tier: reached at `winCount` wins in a row, counted from the start of the round.
struct NodeData {
    /// The node of the previous tier that this one continues from; -1 leaves the slot empty and undrawn.
    int parentIndex = 0;
    int winCount = 0;
    std::vector<Rewards::RawRewardData> rewards;
    /// Worked out with the round's tour and seed, so that what a node shows is what it grants.
    std::vector<Rewards::DynamicRawRewardData> dynamicRewards;

    bool IsDrawn() const { return parentIndex >= 0; }

    DESCRIBE(NodeData, (), parentIndex, winCount, rewards, dynamicRewards)
};

/// One step of the path: a straight piece with one node, a fork with two.
struct TierData {
    std::vector<NodeData> nodes;

    DESCRIBE(TierData, (), nodes)
};

/// Two whole numbers as the tables write them: `{ "x": 10, "y": 50 }`.
struct IntRange {
    int x = 0;
    int y = 0;

    DESCRIBE(IntRange, (), x, y)
};

/// One path, from its start at tier 0 to its end.
struct RoundData {
    std::vector<TierData> tiers;
    /// The price of keeping a lost streak: `x` at no wins, `y` at the round's highest win count.
    IntRange continueCostRange;
    std::string continueCurrency;

    DESCRIBE(RoundData, (), tiers, continueCostRange, continueCurrency)
};

/// The content of one event.
struct EventContentData {
    std::string settingsId;
    /// The path opens once the trophy road's highest trophy count reaches this.
    int minimumTrophyCount = 0;
    std::vector<RoundData> rounds;
    RoundMode roundMode = RoundMode::End;
    /// Played first, in the player's first event only.
    RoundData onboardingRound;

    DESCRIBE(EventContentData, (), settingsId, minimumTrophyCount, rounds, roundMode, onboardingRound)
};

/// The reward kinds that a node can hold and a pot can pay out.
bool IsRewardKindOfPath(std::string_view type);
bool IsDynamicRewardKindOfPath(std::string_view type);

/// Why the content cannot be played, or empty when it can. Rewards of kinds that a path does not give are taken out
/// of `content` with a log line each; everything else that is wrong makes the whole content unplayable.
std::string TidyContent(EventContentData& content);

/// One authored set of a path's content.
struct WinStreakPathSettingsData : Asset {
    WinStreakPath::EventContentData EventContentData;

    DESCRIBE(WinStreakPathSettingsData, (Asset), EventContentData)
};

/// Every authored content, looked up by the id that calendar events name.
struct WinStreakPathDatabase : Asset {
    /// What an event whose calendar entry names no settings plays; it need not be among `settings`.
    const WinStreakPathSettingsData* DefaultSettingsData = nullptr;
    std::vector<const WinStreakPathSettingsData*> settings;

    /// The first with that id, the default asset included; null when none has it.
    const WinStreakPathSettingsData* GetSettingsById(std::string_view id) const;

    DESCRIBE(WinStreakPathDatabase, (Asset), DefaultSettingsData, settings)
};

} // namespace Events::WinStreakPath
