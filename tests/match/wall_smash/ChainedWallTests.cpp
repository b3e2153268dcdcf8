/*
 * Drives a chain of walls and the stack that joins them through real scenes, mostly by handing
 * damage straight to a wall. A hit lowers health at once, the break follows a frame later and
 * opens the next wall, and the last break switches on WinCam. Tests therefore look right after a
 * hit, then again after Step or RunFor. The number format and the copied JSON config are checked
 * without a scene.
 */
#include "engine/platform/device/Clipboard.h"
#include "game_support/GameTest.h"
#include "match/modes/wall_smash/WallSmashSettingsData.h"
#include "match/modes/wall_smash/chained/WallStack.h"

namespace Testing {
namespace {

using namespace Game::DailyWallSmash;

TEST(ChainedWall, ShowsThousandsWithTwoDecimalsUnlessWhole) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {2000, "2K"}, {1250, "1.25K"}, {1500, "1.50K"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Wall::FormatNumber(number), text) << number;
}

/// The scene's three walls, front to back, of 50, 100 and 200 times three.
class ChainedWallTest : public GameTest {
protected:
    ChainedWallTest() {
        scene = Assets::Get<Template>("scenes/ChainedWalls").Instantiate();
        stack = scene->Find("stack")->GetComponent<WallStack>();
        // The order matters: index 0 must be the wall that starts open, since tests break the
        // walls by rising index.
        for (const char* id : {"front", "middle", "back"})
            walls.push_back(scene->Find(id)->GetComponent<Wall>());
        Step();
    }

    // Calls the contact handler directly, so a wall can be hit even while its collider is off.
    static void Hit(Wall& wall, float damage) { wall.OnBallContact({.DamagePoints = damage}); }
    static bool IsOpen(const Wall& wall) { return wall.wallCollider->IsEnabled(); }
    float GetSlider() const { return stack->slider->GetValue(); }

    Ref<Node> scene;
    Ref<WallStack> stack;
    std::vector<Ref<Wall>> walls;
};

TEST_F(ChainedWallTest, StartsWithOnlyTheFrontWallOpen) {
    EXPECT_EQ(walls[0]->GetHP(), 150);
    EXPECT_EQ(walls[0]->startHp, 150);
    EXPECT_EQ(walls[0]->wallHpText->text, "150");
    EXPECT_EQ(stack->TotalWallHP, 150 + 300 + 600);
    EXPECT_EQ(GetSlider(), 0);
    EXPECT_TRUE(IsOpen(*walls[0]));
    EXPECT_FALSE(IsOpen(*walls[1]));
    EXPECT_FALSE(IsOpen(*walls[2]));

    // The collider is bypassed here, so the wall itself has to refuse damage while it is closed.
    Hit(*walls[1], 10);
    EXPECT_EQ(walls[1]->GetHP(), 300);
}

TEST_F(ChainedWallTest, HalfPointsRoundToTheEvenNeighbourAndTheCountEndsOnTheHealth) {
    std::vector<int> updates;
    walls[0]->OnWallHPUpdated.Subscribe(Owner::Process(), [&](int hp) { updates.push_back(hp); });
    // From 150, a hit of 2.5 leaves 148 and a further 3.5 leaves 144. Rounding halves up, whether
    // on the damage or on the health left, would miss at least one of the two.
    Hit(*walls[0], 2.5f);
    Hit(*walls[0], 3.5f);
    Hit(*walls[0], 94);
    EXPECT_EQ(updates, (std::vector<int>{148, 144, 50}));

    RunFor(0.5);
    EXPECT_EQ(walls[0]->wallHpText->text, "50");
    // 100 of the 1050 points in the whole stack are gone, so the slider shows damage done, not
    // health left.
    EXPECT_FLOAT_EQ(GetSlider(), 100.0f / 1050);
}

TEST_F(ChainedWallTest, AnOverkillShowsZeroAndBreaksOneFrameLaterOpeningTheNextWall) {
    int breaks = 0;
    walls[0]->OnWallDestroyed.Subscribe(Owner::Process(), [&] { ++breaks; });
    Hit(*walls[0], 1000);
    // A second hit in the same frame, before the break has happened, must not cause a second
    // break.
    Hit(*walls[0], 1000);
    EXPECT_EQ(walls[0]->GetHP(), 0);
    EXPECT_EQ(walls[0]->wallHpText->text, "0");
    EXPECT_EQ(breaks, 0);
    EXPECT_FALSE(IsOpen(*walls[1]));

    Step();
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(IsOpen(*walls[0]));
    EXPECT_TRUE(IsOpen(*walls[1]));
    EXPECT_FALSE(walls[0]->wallViz->IsActive());
    // Having no parent, the bricks stay active although wallViz has just been switched off.
    for (const Ref<RigidBody>& brick : walls[0]->bricks) {
        EXPECT_TRUE(brick->GetNode().IsActive());
        EXPECT_FALSE(brick->GetNode().GetParent());
    }
    Hit(*walls[0], 10);
    Step();
    EXPECT_EQ(breaks, 1);
}

TEST_F(ChainedWallTest, TheLastBreakFillsTheSliderAndSwitchesOnTheWinningShot) {
    for (const Ref<Wall>& wall : walls) {
        EXPECT_FALSE(stack->WinCam->IsActive());
        // Damage equal to the health is enough to break a wall. The Step after it is needed, as
        // the next wall ignores hits until this one has broken.
        Hit(*wall, static_cast<float>(wall->GetHP()));
        Step();
    }
    EXPECT_TRUE(stack->WinCam->IsActive());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(GetSlider(), 1);
}

// Without an override a wall starts at 0 health: the first hit breaks it, and the slider has nothing to divide by.
TEST_F(ChainedWallTest, AWallWithoutAnOverrideStartsAtZeroAndBreaksAtTheFirstTouch) {
    const Ref<Node> other = Instantiate(R"(<Scene>
        <Node id="wall">
          <BoxCollider isTrigger="true"/>
          <ChainedWall wallHpText="text" fxSpawnPoint="model" wallViz="model" wallCollider="self" isLastWall="true"
                       parentStack="stack"/>
          <Node id="model"/>
          <Node id="text"><WorldText/></Node>
        </Node>
        <Node id="camera" active="false"/>
        <Node id="stack"><ChainedWallStack walls="wall" slider="slider" WinCam="camera"/></Node>
        <Canvas><Slider id="slider"/></Canvas>
    </Scene>)");
    Step();
    Wall& wall = *other->Find("wall")->GetComponent<Wall>();
    WallStack& zeroStack = *other->Find("stack")->GetComponent<WallStack>();
    EXPECT_EQ(wall.GetHP(), 0);
    EXPECT_EQ(zeroStack.TotalWallHP, 0);

    // Less than half a point still counts as a touch, and the slider must end full although the
    // total is 0.
    Hit(wall, 0.4f);
    RunFor(0.5);
    EXPECT_TRUE(zeroStack.WinCam->IsActive());
    EXPECT_FLOAT_EQ(zeroStack.slider->GetValue(), 1);
}

using WallConfigTest = GameTest;

TEST_F(WallConfigTest, IsCopiedAsIndentedJsonInMemberOrder) {
    WallSmashSettingsData settings;
    settings.RemoteConfig = {.challengeId = "daily_walls", .wallCount = {20, 28}};
    settings.CopyWallConfigToClipboard();
    const char* json =
        "{\n    \"challengeId\": \"daily_walls\",\n    \"wallCount\": [\n        20,\n        28\n    ]\n}";
    EXPECT_EQ(settings.config, json);
    EXPECT_EQ(System<Clipboard>().GetText(), json);
}

} // namespace
} // namespace Testing
