/*
 * Collects figures from matches, and fails a run whose balls misbehave. BeginMatch hooks into the
 * ball manager and the player's agent of the current scene, so it has to come before WatchFrame
 * and EndMatch. Event handlers fill the shots, smashes and strikes, the frame check throws, and
 * EndMatch adds lengths and results. Summarize only reads the totals, which run on from match to
 * match.
 */
#include "playtest/match/FeelReport.h"

#include "app/shell/state/GameInfo.h"
#include "core/injection/BindingScope.h"
#include "match/Ground.h"
#include "match/arena/ArenaController.h"
#include "match/arena/ArenaManager.h"
#include "match/modes/wall_smash/AreaManager.h"
#include "playtest/script/Step.h"

#include <numeric>

namespace Playtest {

namespace {

using namespace Game;

/// Its agent's box in a wall-smash match, and in front of every standing wall there.
bool IsInsideArea(const BallController& ball, const WallSmash::AreaController& area) {
    constexpr float Slack = 0.05f;
    const Vec3 position = ball.GetPosition();
    const Bounds box = area.BallBoundsCollider->GetBounds();
    return position.x >= box.min.x - Slack && position.x <= box.max.x + Slack && position.z >= box.min.z - Slack &&
           position.z <= box.max.z + Slack;
}

void CheckWalls(const BallController& ball, const WallSmash::AreaController& area) {
    // Past the middle of a wall's depth is through it: a ball that bounces stops at its face.
    for (const Ref<WallSmash::WallController>& wall : area.GetWalls()) {
        const Node& node = wall->GetNode();
        // The dot product turns positive once the ball's centre is on the forward side of the
        // wall's own position. Walls that are not standing are skipped.
        if (wall->IsStanding() && glm::dot(ball.GetPosition() - node.GetPosition(), node.GetForward()) > 0)
            throw Failure{fmt::format("a ball has passed through a wall of team {}", ball.TargetAgentId)};
    }
}

// The bindings present decide the shape: a wall-smash area first, then a round ring, then a
// rectangular court. With none of them, or for an agent without an area, the ball counts as
// inside.
bool IsInsideArena(const Ref<BallController>& ball) {
    const Vec3 position = ball->GetPosition();
    if (const Ref<WallSmash::AreaManager> areas = BindingScope::Get<WallSmash::AreaManager>()) {
        const auto& agents = BindingScope::Get<AgentManager>();
        const WallSmash::AreaController* area = areas->FindAreaByAgent(agents->GetAgentById(ball->TargetAgentId));
        if (!area)
            return true;
        // This throws at once, without the second of grace that a ball outside gets.
        CheckWalls(*ball, *area);
        return IsInsideArea(*ball, *area);
    }
    if (const Ref<ArenaController> ring = BindingScope::Get<ArenaController>())
        return glm::length(Ground::Flatten(position)) <= ring->GetRadius();
    // The size is compared with the distance from the origin to either side, so it works as a half
    // extent.
    if (const Ref<ArenaManager> court = BindingScope::Get<ArenaManager>())
        return glm::all(glm::lessThanEqual(glm::abs(Vec2{position.x, position.z}), court->CurrentLayout->XZSize));
    return true;
}

template <class T>
T GetPercentile(std::vector<T> values, std::size_t percent) {
    std::ranges::sort(values);
    // The index rounds down: for four values and 50 percent it is 3 * 50 / 100 = 1, the second
    // smallest, and 100 percent gives the largest.
    return values.empty() ? T{} : values[(values.size() - 1) * percent / 100];
}

long ToPercent(int part, int whole) {
    return std::lround(100.0 * part / std::max(whole, 1));
}

Json DescribeWins(int wins, int matches) {
    return {{"matches", matches}, {"wins", wins}, {"percent", ToPercent(wins, matches)}};
}

} // namespace

void FeelReport::BeginMatch() {
    _matchStart = _lastTimeInside = Time::GetUnscaledTime();
    _wallClockStart = std::chrono::steady_clock::now();
    _balls = BindingScope::Get<BallManager>();
    _balls->OnBallInitialized.Subscribe(this, &FeelReport::WatchBall);

    const Ref<AgentController> player = BindingScope::Get<AgentManager>()->Current;
    player->OnDeflectSuccess.Subscribe(this,
                                       [this](const AgentDeflectSuccessInfo& info) { ++_playerShots[info.ShotType]; });
    player->OnSmashed.Subscribe(this, [this] { ++_playerSmashes; });
}

// Runs whenever a ball is initialized; without the unsubscribe first, a reused ball would record
// its rally twice.
void FeelReport::WatchBall(BallController& ball) {
    // Balls are used again.
    ball.OnBeforeDead.Unsubscribe(this);
    ball.OnBeforeDead.Subscribe(this, [this, &ball] { _strikes.push_back(ball.GetTotalDeflectCount()); });
}

/// In a wall-smash match every agent plays one ball of its own, however often it serves again.
void CheckOneBallEach(const BallManager& balls) {
    if (!BindingScope::Get<WallSmash::AreaManager>())
        return;
    // A ball in play is among the spawned ones too.
    std::set<const BallController*> seen;
    std::map<int, int> ballsByAgent;
    for (const auto* list : {&balls.GetActiveBalls(), &balls.GetSpawnedBalls()}) {
        for (const Ref<BallController>& ball : *list) {
            // The set of pointers keeps a ball found in both lists from counting twice; empty and
            // ended ones are left out before it.
            if (!ball || ball->HasEnded() || !seen.insert(ball.Get()).second)
                continue;
            if (++ballsByAgent[ball->TargetAgentId] > 1)
                throw Failure{fmt::format("team {} has two balls", ball->TargetAgentId)};
        }
    }
}

void FeelReport::WatchFrame() {
    constexpr double LongestExcursion = 1;

    CheckOneBallEach(*_balls);
    // With no active balls this holds too, so the time allowed outside starts anew. A single ball
    // outside is enough to keep the time from moving on.
    if (std::ranges::all_of(_balls->GetActiveBalls(), IsInsideArena))
        _lastTimeInside = Time::GetUnscaledTime();
    else if (Time::GetUnscaledTime() - _lastTimeInside > LongestExcursion)
        throw Failure{"a ball stays outside the arena"};
}

void FeelReport::EndMatch() {
    _matchSeconds.push_back(Time::GetUnscaledTime() - _matchStart);
    _wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallClockStart).count();
    const std::optional<MatchOutcome>& outcome = BindingScope::Get<GameInfo>()->Outcome;
    // A match without an outcome counts as lost.
    const bool won = outcome && outcome->Result == GameResult::Win;
    _wins += won;
    const auto count = [won](Tally& tally) {
        ++tally.matches;
        tally.wins += won;
    };
    // The streak fields still hold the results before this match, so they are updated last. After
    // loss, loss, win, the win is counted in both _afterLoss and _afterTwoLosses.
    if (_wonLast)
        count(*_wonLast ? _afterWin : _afterLoss);
    if (_lossesInARow >= 2)
        count(_afterTwoLosses);
    _wonLast = won;
    _lossesInARow = won ? 0 : _lossesInARow + 1;
}

Json FeelReport::Summarize() const {
    const int matches = static_cast<int>(_matchSeconds.size());
    // The player's smashes share the total with its deflections: 6 shots of one type, 2 of another
    // and 2 smashes give 60, 20 and 20 percent. Each is rounded by itself, so the sum may miss
    // 100.
    int balls = _playerSmashes;
    for (const auto& [shotType, count] : _playerShots)
        balls += count;
    Json shots = Json::object();
    for (const auto& [shotType, count] : _playerShots)
        shots[std::string{EnumName(shotType)}] = ToPercent(count, balls);
    shots["Missed"] = ToPercent(_playerSmashes, balls);

    return {{"matches", matches},
            {"winPercent", ToPercent(_wins, matches)},
            {"medianSeconds", std::lround(GetPercentile(_matchSeconds, 50))},
            {"longestSeconds", std::lround(GetPercentile(_matchSeconds, 100))},
            {"ralliesPerMatch", std::round(10.0 * static_cast<double>(_strikes.size()) / std::max(matches, 1)) / 10},
            {"medianStrikes", GetPercentile(_strikes, 50)},
            {"timesRealTime", std::lround(std::accumulate(_matchSeconds.begin(), _matchSeconds.end(), 0.0) /
                                          std::max(_wallSeconds, 1e-9))},
            {"shotPercent", shots},
            {"afterWin", DescribeWins(_afterWin.wins, _afterWin.matches)},
            {"afterLoss", DescribeWins(_afterLoss.wins, _afterLoss.matches)},
            {"afterTwoLosses", DescribeWins(_afterTwoLosses.wins, _afterTwoLosses.matches)}};
}

} // namespace Playtest
