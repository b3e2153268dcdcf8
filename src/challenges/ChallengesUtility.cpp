/*
 * Answers what the challenges have in common: how many are new, which one pays a given item, which
 * mode one plays, and how rewards turn from configuration nodes into reward data and back. Nodes
 * are checked on the way in, so a path built here holds no null reward. Searches by item go
 * through the permanent, timed and daily databases in that order, and ids found by
 * `IsRewardInChallenges` are remembered. The timed and daily services and settings can be absent,
 * so each is tested before use.
 */
#include "challenges/ChallengesUtility.h"

#include "challenges/ChallengesSave.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "core/rewards/RewardData.h"
#include "framework/logging/VornLog.h"
#include "rewards/chests/ChestData.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "world/modes/ModeData.h"

namespace Challenges {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;
constexpr const char* LogTag = "Challenges";

using App::RewardNode;

// The types whose amount has to be at least 1. A gear node with amount 0 is refused, while the
// amount of a chest node is not looked at.
bool HasAmount(const RewardNode& node) {
    return node.type == RewardNode::CurrencyRewardType || node.type == RewardNode::GearRewardType ||
           node.type == RewardNode::CostumeFragRewardType;
}

/// The item that an identifiable reward names; empty for one that names none.
std::string GetItemId(const IRewardData& reward) {
    // Cosmetics are asked before the general interface because their cosmetic can be null, which
    // has to read as an empty id.
    if (const auto* cosmetic = dynamic_cast<const Rewards::CosmeticRewardData*>(&reward))
        return cosmetic->GetCosmetic() ? cosmetic->GetCosmetic()->Id : "";
    if (const auto* identifiable = dynamic_cast<const IIdentifiable*>(&reward))
        return identifiable->GetId();
    return "";
}

} // namespace

// Timed and daily challenges are looked up by their event's id, permanent ones by their own uid. A
// new daily, two new timed events and one new permanent challenge give 1 + 2 + 1 = 4.
int ChallengesUtility::GetNewChallengeCount() {
    int count = 0;
    const auto isNew = [this](const std::string& saveId) {
        return _challengesSave->GetChallengeCompletedState(saveId) == ChallengeCompletedState::New;
    };
    // An empty event id names no entry of the save, so it is ruled out before the state is read.
    if (const Ref<DailyChallengeService> daily = _dailyService;
        daily && !daily->EventData.id.empty() && isNew(daily->EventData.id))
        ++count;
    if (const Ref<TimedChallengeService> timed = _timedService) {
        for (const auto& [challengeId, info] : timed->EventInfos)
            count += isNew(info->EventId()) ? 1 : 0;
    }
    for (const ChallengeData* challenge : _permanentDatabase->Challenges())
        count += IsNewChallenge(*challenge) ? 1 : 0;
    return count;
}

bool ChallengesUtility::IsNewChallenge(const ChallengeData& challenge) {
    return _challengesSave->GetChallengeCompletedState(challenge.Uid) == ChallengeCompletedState::New;
}

// Null stands for every refused node, so callers need only one test; `MakePath` skips such nodes.
// The amount and the chest are checked first, before anything is built.
RewardDataPtr ChallengesUtility::GetRewardDataFromConfig(const RewardNode& node) const {
    if (HasAmount(node) && node.amount < 1)
        return nullptr;
    // The database would log an unknown chest as an error of its own; from the backend it is only a bad entry.
    if (node.type == RewardNode::ChestRewardType && !_chestDatabase->TryGetChestData(node.id))
        return nullptr;
    RewardDataPtr reward;
    try {
        reward = _rewardUtility->GetRewardFromRaw(node);
    } catch (const std::exception&) {
        // An unknown currency or gear.
        return nullptr;
    }
    // An unknown chest or cosmetic comes back naming nothing, which would grant nothing.
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get()))
        return currency->Currency ? reward : nullptr;
    // A null reward skips this test and is returned as null below.
    if (reward && GetItemId(*reward).empty())
        return nullptr;
    return reward;
}

std::shared_ptr<const Rewards::RawRewardData> ChallengesUtility::GetRawRewardFromRewardNode(const RewardNode& node) {
    return std::make_shared<Rewards::RawRewardData>(node);
}

// The way back from reward data to a node. The item pointers are read without a test, so the
// reward must name its item. Kinds that carry no amount are written with 1, and a kind that
// matches no branch throws.
RewardNode ChallengesUtility::GetRewardNodeFromData(const IRewardData& reward) {
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&reward))
        return {std::string{RewardNode::CurrencyRewardType}, currency->Currency->Uid, currency->Amount.GetValue()};
    if (const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(&reward))
        return {std::string{RewardNode::ChestRewardType}, chest->GetId(), 1};
    if (const auto* fragment = dynamic_cast<const Rewards::CostumeFragmentRewardData*>(&reward))
        return {std::string{RewardNode::CostumeFragRewardType}, fragment->Costume->Id, fragment->Amount};
    if (const auto* costume = dynamic_cast<const Rewards::CostumeRewardData*>(&reward))
        return {std::string{RewardNode::CostumeRewardType}, costume->Costume->Id, 1};
    // Compared by exact type, so a reward derived from the gear reward is not written as plain
    // gear but goes on to the checks below.
    if (typeid(reward) == typeid(Rewards::GearRewardData)) {
        const auto& gear = static_cast<const Rewards::GearRewardData&>(reward);
        return {std::string{RewardNode::GearRewardType}, gear.Gear->Id, gear.Amount.GetValue()};
    }
    if (const auto* smash = dynamic_cast<const Rewards::SmashFXRewardData*>(&reward))
        return {std::string{RewardNode::SmashFxRewardType}, smash->SmashFX->Id, 1};
    if (const auto* trail = dynamic_cast<const Rewards::TrailRewardData*>(&reward))
        return {std::string{RewardNode::TrailRewardType}, trail->Trail->Id, 1};
    throw std::invalid_argument{fmt::format("a {} has no record of a challenge reward", ShortTypeName(typeid(reward)))};
}

// A dynamic reward takes precedence over the fixed one. It is worked out from the save's tour
// index and seed, so the answer depends on both; null when nothing comes of it.
RewardDataPtr ChallengesUtility::GetRewardFromChallengeNode(const ChallengePathNode& node) const {
    if (!node.DynamicReward)
        return node.Reward;
    const auto raw = _rewardUtility->GetRawFromDynamic(*node.DynamicReward, _challengesSave->GetTourIndex(),
                                                       _challengesSave->GetSeed());
    return raw ? _rewardUtility->GetRewardFromRaw(*raw) : nullptr;
}

// Refused nodes are left out and the rest close up. Of three nodes with a bad second one, the path
// keeps two, the third moves to index 1, and the warning names node 2, as it counts from 1.
std::vector<ChallengePathNode> ChallengesUtility::MakePath(const std::vector<RewardNode>& nodes,
                                                           std::string_view source) const {
    std::vector<ChallengePathNode> path;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const RewardNode& node = nodes[index];
        if (RewardDataPtr reward = GetRewardDataFromConfig(node))
            path.emplace_back(std::move(reward));
        else
            VornLog::LogWarning(LogTag,
                                "Node {} of the path of '{}' is left out: no reward of type '{}', id '{}', amount {}",
                                index + 1, source, node.type, node.id, node.amount);
    }
    return path;
}

// Either returns a mode or throws: a value outside the cases and a mode pointer that comes back
// null both end in the exception. The reference points to the database's mode, not to a copy.
const Game::ModeData& ChallengesUtility::GetModeData(const ChallengeData& challenge) const {
    const Game::ModeData* mode = nullptr;
    switch (challenge.GameMode) {
    case ChallengeGameMode::Classic: mode = _modeDatabase->Default; break;
    case ChallengeGameMode::DeathMatch: mode = _modeDatabase->GetModeById("deathmatch"); break;
    case ChallengeGameMode::WallSmash: mode = _modeDatabase->GetModeById("wall_smash"); break;
    case ChallengeGameMode::DailyWallSmash: mode = _modeDatabase->GetModeById("daily_wall_smash"); break;
    }
    if (!mode)
        throw std::out_of_range{
            fmt::format("GameMode {} of '{}' has no mode", static_cast<int>(challenge.GameMode), challenge.Uid)};
    return *mode;
}

// Only hits are remembered. A remembered id is answered without searching the paths again, while
// an unknown id goes through the databases on each call.
bool ChallengesUtility::IsRewardInChallenges(const std::string& rewardId) {
    if (_rewardIdCache.contains(rewardId))
        return true;
    return std::ranges::any_of(
        GetDatabases(), [&](const ChallengesDatabase* database) { return IsRewardExistInList(database, rewardId); });
}

// With several challenges paying the item, the first in database order wins, so a permanent one
// comes before a timed one. The cache is no help here, as it holds ids without their challenge.
const ChallengeData* ChallengesUtility::FindChallengePaying(const std::string& rewardId) const {
    for (const ChallengesDatabase* database : GetDatabases()) {
        if (const ChallengeData* challenge = FindInList(database, rewardId))
            return challenge;
    }
    return nullptr;
}

// The order sets the precedence in `FindChallengePaying`. Absent settings leave a null in their
// slot, which `FindInList` accepts.
std::array<const ChallengesDatabase*, 3> ChallengesUtility::GetDatabases() const {
    const Ref<const TimedChallengeSettingsData> timed = _timedSettings;
    const Ref<const DailyChallengeSettingsData> daily = _dailySettings;
    return {&*_permanentDatabase, timed ? &*timed : nullptr, daily ? &*daily : nullptr};
}

// Not a plain query: a hit also adds the id to the cache.
bool ChallengesUtility::IsRewardExistInList(const ChallengesDatabase* database, const std::string& rewardId) {
    if (!FindInList(database, rewardId))
        return false;
    _rewardIdCache.insert(rewardId);
    return true;
}

// Only fixed rewards are compared, so an item that comes solely from a node's dynamic reward is
// not found. `rewardId` should not be empty, since a reward that names no item also gives an empty
// id and would match.
const ChallengeData* ChallengesUtility::FindInList(const ChallengesDatabase* database, const std::string& rewardId) {
    if (!database)
        return nullptr;
    for (const ChallengeData* challenge : database->ChallengesList) {
        for (const ChallengePathNode& node : challenge->ChallengePath()) {
            if (node.Reward && GetItemId(*node.Reward) == rewardId)
                return challenge;
        }
    }
    return nullptr;
}

} // namespace Challenges
