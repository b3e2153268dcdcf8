#include "combat/abilities/AbilityData.h"
#include "match/RallyTest.h"
#include "match/abilities/AgentAbilityController.h"

namespace Game {
namespace {

/// The player's agent with an ability of its choice, fired at a ball that the rival has just struck at it.
class Abilities : public Testing::RallyTest {
protected:
    Combat::AgentAbilityController& Equip(const char* abilityId) {
        auto& controller = Part<Combat::AgentAbilityController>(player);
        // As a mode does: before the ability sets itself up.
        controller.OnCreated.Subscribe(player, [this, &controller] {
            controller.CurrentAbilityController->SetTargeting(Combat::AbilityTargeting::AtOpponents(
                player, agents, balls, [](const BallController& ball) { return Vec3{5, ball.GetPosition().y, 5}; }));
        });
        controller.CreateAbility(*Assets::Get<Combat::AbilityDatabase>().GetAbilityById(abilityId));
        return controller;
    }

    /// Time runs at its pace again, the agent can be hit, and the ability may be fired anew.
    void ExpectAllRestored(const Combat::AgentAbilityController& controller) const {
        EXPECT_FALSE(controller.IsRunning());
        EXPECT_FALSE(controller.CurrentAbilityController->IsActive);
        EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1);
        EXPECT_TRUE(player->HitEnabled);
    }
};

TEST_F(Abilities, ABallThatEndsBeforeTheAbilityActsIsLeftAlone) {
    Combat::AgentAbilityController& controller = Equip("power_shot");
    BallController& ball = Launch(rival);
    int abandoned = 0;
    controller.CurrentAbilityController->OnComplete.Subscribe(player, [&] { ++abandoned; });

    controller.TriggerAbility(ball);
    ball.Clear();
    RunFor(4);

    EXPECT_EQ(abandoned, 1);
    ExpectAllRestored(controller);
    EXPECT_TRUE(balls->GetActiveBalls().empty()) << "the ended ball is not put back into play";
    EXPECT_EQ(GetHp(rival), FullHp);
}

TEST_F(Abilities, ABallThatEndsInsideThePortalStaysEnded) {
    Combat::AgentAbilityController& controller = Equip("portal");
    BallController& ball = Launch(rival);

    controller.TriggerAbility(ball);
    ASSERT_TRUE(RunUntil([&] { return !ball.GetNode().IsActive(); }, 4)) << "the portal never took the ball";
    ball.Clear();
    RunFor(4);

    ExpectAllRestored(controller);
    EXPECT_TRUE(balls->GetActiveBalls().empty());
    EXPECT_FALSE(ball.CanBeStruck());
    EXPECT_EQ(GetHp(rival), FullHp) << "no ball came out of the portal";
}

} // namespace
} // namespace Game
