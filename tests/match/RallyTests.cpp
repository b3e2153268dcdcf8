/*
 * Follows a ball through its life: timed returns, penalties, smashes, reuse, the choice of the
 * next target and pick-ups. Most tests call ValidateDeflection with a distance taken from the
 * settings, which fixes the timing without a swing or a flight. The others launch a ball and let
 * time run until something happens. Events are subscribed to before the action, so that their
 * number and order can be checked afterwards.
 */
#include "app/events/MissionEvents.h"
#include "match/RallyTest.h"
#include "match/agents/views/AgentViewController.h"
#include "match/targets/RandomTargetManager.h"
#include "match/targets/SequencedTargetManager.h"
#include "match/tracking/MissionTrackers.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using Rally = Testing::RallyTest;

TEST(ShotBands, EndWhereTheySayInEitherOrder) {
    using enum ShotType;
    AgentSettingsData settings;
    settings.lateDistance = 0.2f;
    for (const auto& [inner, outer] : {std::pair{Good, Perfect}, std::pair{Perfect, Good}}) {
        // Whichever of the two distances is smaller forms the inner band. With Good at 0.5 and
        // Perfect at 0.8, a ball at 0.5 is still Good and one at 0.51 is Perfect; swapped, the
        // names change places and the borders stay.
        settings.goodDistance = inner == Good ? 0.5f : 0.8f;
        settings.perfectDistance = inner == Good ? 0.8f : 0.5f;
        for (const auto& [distance, expected] :
             {std::pair{0.19f, Late}, {0.2f, inner}, {0.5f, inner}, {0.51f, outer}, {0.8f, outer}, {0.81f, Early}})
            EXPECT_EQ(settings.GetShotType(distance), expected) << distance;
        for (const ShotType type : EnumValues<ShotType>())
            EXPECT_EQ(settings.GetShotType(settings.GetNormalizedRangeByShotType(type).min), type);
    }
}

TEST_F(Rally, AReturnGainsAndCostsByItsTiming) {
    using enum ShotType;
    // The penalty is a share of the incoming ball's attack, taken from the health of whoever
    // answers. A late answer pays it, and a different share applies when the incoming shot was
    // Perfect.
    struct Case {
        ShotType incoming, answer;
        float attack, penaltyShare;
    };
    for (const Case& each : {Case{Good, Early, Attack, 0},
                             {Good, Good, Attack + ballSettings.AtkIncrement, 0},
                             {Good, Late, Attack, ballSettings.DamageMultiplierWhenLate},
                             {Perfect, Late, Attack, ballSettings.PerfectDamageMultiplier},
                             {Perfect, Perfect, Attack + BonusAttack, 0}}) {
        SCOPED_TRACE(fmt::format("{} after {}", EnumName(each.answer), EnumName(each.incoming)));
        BallController& ball = Launch(rival, each.incoming);
        // Worked out before the return, which replaces the ball's attack with the player's. Health
        // is not restored between the cases, so the expected value starts from what is left.
        const float hpAfter = GetHp(player) - ball.GetAttack() * each.penaltyShare;
        const float speed = ball.GetUnlimitedSpeed();

        player->ValidateDeflection(ball, DistanceFor(each.answer));

        EXPECT_EQ(ball.TargetAgentId, rival->GetId());
        EXPECT_FLOAT_EQ(ball.GetAttack(), each.attack) << "each side builds up an attack of its own";
        EXPECT_GT(ball.GetUnlimitedSpeed(), speed) << "but the speed is shared";
        EXPECT_FLOAT_EQ(GetHp(player), hpAfter);
        // Each case needs a new ball, so that no attack built up in one is carried into the next.
        ball.Clear();
    }
}

TEST_F(Rally, AGreyHitOnlyTurnsTheBall) {
    // The player struck this ball last and it is on its way to the rival, so it is not the
    // player's to return.
    BallController& ball = Launch(player);
    player->OnDeflectSuccess.Subscribe(player, [] { ADD_FAILURE(); });

    // At this distance a real return would be late and cost health. Full health below shows that
    // the penalty was not applied.
    player->ValidateDeflection(ball, DistanceFor(ShotType::Late), Axis::Right);

    EXPECT_EQ(ball.GetDirection(), Axis::Right);
    EXPECT_EQ(ball.TargetAgentId, rival->GetId());
    // The one deflection is the strike in Launch.
    EXPECT_EQ(ball.GetTotalDeflectCount(), 1);
    EXPECT_EQ(GetHp(player), FullHp);
}

TEST_F(Rally, AFatalPenaltyEndsTheBallAndCreditsItsSender) {
    BallController& ball = Launch(rival);
    // Less than the penalty for a late return, so the return at distance 0 kills.
    player->StatProvider.SetStat(stats.Hp, 1);
    std::vector<std::string> events;
    player->OnDamaged.Subscribe(player, [&] { events.emplace_back("damaged"); });
    player->OnDead.Subscribe(player, [&] { events.emplace_back("dead"); });
    player->OnDeflectSuccess.Subscribe(player, [&] { events.emplace_back("returned"); });
    balls->OnBallDestroyed.Subscribe(player, [&] { events.emplace_back("ball ended"); });
    player->OnSmashed.Subscribe(player, [&](const SmashInfo& info) {
        events.emplace_back(info.Source == &rival->GetNode() ? "smashed by rival" : "smashed");
    });

    player->ValidateDeflection(ball, 0);

    // The ball ends before the smash is reported, and no return is counted. The rival gets the
    // credit although the player died of its own late swing.
    EXPECT_THAT(events, ElementsAre("damaged", "dead", "ball ended", "smashed by rival"));
    EXPECT_TRUE(agents->IsAnyTeamDown());
    EXPECT_EQ(agents->GetWinningTeamId(), 1);
}

TEST_F(Rally, ABallFindsItsTargetFromAnyAngleAndSmashesIt) {
    using namespace App::MissionEvents;
    // The tracker must exist before the launch to hear of the smash.
    Scope().Instantiate<OpponentSmashMissionTracker>();
    int smashesForMissions = 0;
    Get<IEventBus>()->Subscribe<SmashOpponentMissionEvent>(player, [&] { ++smashesForMissions; });

    BallController& ball = Launch(player);
    // Sends the ball off sideways, so it has to curve to reach the rival.
    ball.SetDirection(Axis::Right);
    // Read now, because a ball that has hit is cleared and no longer holds this value.
    const float attack = ball.GetAttack();

    ASSERT_TRUE(RunUntil([&] { return rival->IsSmashed; }, 8));
    EXPECT_EQ(GetHp(rival), FullHp - attack);
    EXPECT_TRUE(balls->GetSpawnedBalls().empty());
    // A smash alone does not put a team down; the rival still has 990 of its 1000 health.
    EXPECT_FALSE(agents->IsAnyTeamDown());
    EXPECT_EQ(smashesForMissions, 1);
}

TEST_F(Rally, AReusedBallIsAsGoodAsNewAndHarmlessUntilServed) {
    BallController& first = SpawnBallFor(player);
    const float startSpeed = first.GetUnlimitedSpeed();
    // Changes the speed and attack, so that there is something for the reuse to undo.
    first.Deflect({.AgentId = player->GetId()});
    balls->ActivateBall(first);
    Step(2);
    first.Clear();

    // Placed right on the player, where a ball that could do harm would hit at once.
    balls->Spawn(player->GetPosition(), player->GetId());
    RunFor(4);

    const BallController& second = *balls->GetSpawnedBalls().at(0);
    // Makes sure that it really is the same object. With a fresh one the checks below would prove
    // nothing.
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(GetHp(player), FullHp);
    EXPECT_FALSE(player->IsSmashed);
    EXPECT_EQ(second.GetAttack(), 0);
    EXPECT_EQ(second.GetUnlimitedSpeed(), startSpeed);
    EXPECT_EQ(second.GetNode().GetLocalScale(), Vec3{1});
}

TEST_F(Rally, ASmashedAgentDropsItsWeaponAndGetsUpWithIt) {
    // Made directly and not through AddAgent, since it needs a weapon and the loading to wait for.
    const auto [agent, loading] =
        agents->CreateAgentAsync(false, 1, AgentInfo{.WeaponTemplate = &Assets::Get<Template>("weapons/trusty_bat")});
    agent->SetStartStat(stats.Hp, FullHp);
    // Model and weapon are read right after this, so the loading must be done.
    Await(loading);
    auto& view = Part<AgentViewController>(agent);
    const Node& hips = *view.ActiveModel->GetHips();
    const Node& weapon = view.Weapon->GetNode();
    const Vec3 standing = hips.GetPosition();

    agent->Hit({.DamageType = DamageType::Smashed});
    RunFor(0.3);
    EXPECT_GT(glm::distance(hips.GetPosition(), standing), 0.5f);
    // Off the hips' branch of the node tree means that the weapon has left the body. After the
    // respawn it must hang there again.
    EXPECT_FALSE(weapon.IsBelow(hips));

    Part<AgentMovementController>(agent).Respawn({}, Math::LookRotation(Axis::Forward));
    RunFor(2);
    EXPECT_LT(glm::distance(hips.GetPosition(), standing), 0.2f);
    EXPECT_TRUE(weapon.IsBelow(hips));
}

TEST_F(Rally, TargetChoosersSkipWhoIsDownAndGiveUpWhenAllAre) {
    const auto third = AddAgent(2, {4, 0, 0});
    const auto inTurn = Scope().Instantiate<SequencedTargetManager>();
    const auto shuffled = Scope().Instantiate<RandomTargetManager>();
    for (int i = 0, last = AgentManager::Nobody; i < 30; ++i) {
        const int next = shuffled->GetNextTargetId();
        // Compares each pick with the one before and then stores it: after 0, a 2 passes and
        // another 0 fails.
        EXPECT_NE(next, std::exchange(last, next));
    }

    rival->IsSmashed = true;
    // With agent 1 down, the turn goes back and forth between the two others.
    for (const int expected : {0, 2, 0, 2}) {
        EXPECT_EQ(inTurn->GetNextTargetId(), expected);
        EXPECT_NE(shuffled->GetNextTargetId(), rival->GetId());
    }

    player->IsSmashed = third->IsSmashed = true;
    EXPECT_EQ(inTurn->GetNextTargetId(), AgentManager::Nobody);
    EXPECT_EQ(shuffled->GetNextTargetId(), AgentManager::Nobody);
}

TEST_F(Rally, APickUpAppearsOnlyInPlayAndHealsWhoeverStruckTheBall) {
    const auto spawner = Instantiate(R"(<Include template="match/pickups/Spawner" firstSpawnDelay="0.1"
        spawnChance="1" position="0 0 2"/>)");
    const auto isOffered = [&] { return bool{spawner->GetComponentInChildren<IAiShootTarget>()}; };
    // Ten times the spawn delay, and a spawn is certain with a chance of 1, so what holds the
    // pick-up back is that no ball is in play.
    RunFor(1);
    EXPECT_FALSE(isOffered());

    // Just one point is missing, so the check below also shows that healing stops at the maximum.
    player->StatProvider.SetStat(stats.Hp, FullHp - 1);
    // The ball flies from z -5 towards the rival at z 7 and meets the pick-up at z 2 on its way.
    Launch(player);
    ASSERT_TRUE(RunUntil(isOffered, 1));
    ASSERT_TRUE(RunUntil([&] { return !isOffered(); }, 2));
    EXPECT_EQ(GetHp(player), FullHp);
}

} // namespace
} // namespace Game
