/*
 * Starts the whole project, ends it by a relaunch or by the gateway's restart, starts it again,
 * and checks what the saves and preferences kept. It also checks that a restart leaves the
 * player's save and the scene loader unbound, and that touch input follows the project's context.
 */
#include "app/prefs/IUserPrefs.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/shell/state/ProjectInfo.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"
#include "core/profile/PlayerProfileSave.h"
#include "engine/input/Input.h"
#include "engine/platform/device/Haptics.h"
#include "engine/platform/storage/Files.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "game_support/GameTest.h"

namespace {

using VornGames::Framework::IVornFrameworkGateway;
using ProjectContextTest = Testing::ProjectTest;

// Its Restart does no more than raise OnBeforeRestart, so whatever is written or unbound
// afterwards is the work of those who listen to that event.
struct AnnouncingGateway : Object, IVornFrameworkGateway {
    bool IsReady() const override { return true; }
    void Restart() override { OnBeforeRestart.Raise(); }
    void OnGamePlayed(const VornGames::Framework::Analytics::GameEvent&, bool) override {}
};

TEST_F(ProjectContextTest, ANewPlayerIsSetUpOnlyOnce) {
    StartProject();
    Step();
    const float initialGold = Assets::Get<CurrencyData>("gold").InitialValue;
    EXPECT_TRUE(Get<PlayerSave>()->IsNewPlayer);
    EXPECT_EQ(Get<PlayerProfileSave>()->GetPlayerProfile().Nickname, "player_1553");
    EXPECT_EQ(Get<CurrencySave>()->GetValue("gold"), initialGold);
    EXPECT_FALSE(System<Haptics>().isEnabled);

    // The three values are moved away from what a new player gets, so a second set-up after the
    // relaunch would show in each of them.
    Get<PlayerSave>()->ClearIsNewPlayer();
    Get<PlayerProfileSave>()->EditPlayerProfile({.Nickname = "Pip"});
    Get<CurrencySave>()->ChangeCurrency("gold", -initialGold, "test");
    Relaunch();
    StartProject();
    EXPECT_FALSE(Get<PlayerSave>()->IsNewPlayer);
    EXPECT_EQ(Get<PlayerProfileSave>()->GetPlayerProfile().Nickname, "Pip");
    EXPECT_EQ(Get<CurrencySave>()->GetValue("gold"), 0);
    // One session for each of the two StartProject calls.
    EXPECT_EQ(Get<IUserPrefs>()->Get("session_count", 0), 2);
}

TEST_F(ProjectContextTest, ARestartWritesTheSavesAndLeavesNothingBound) {
    const auto gateway = Scope().InstantiateAndBind<AnnouncingGateway, IVornFrameworkGateway>();
    StartProject();
    // The second round shows that a project started after a restart can be restarted too.
    for (int restarts = 1; restarts <= 2; ++restarts) {
        Get<PlayerSave>()->IncrementPlayCount();
        gateway->Restart();
        EXPECT_FALSE(Get<PlayerSave>());
        EXPECT_FALSE(Get<SceneLoader>());
        // Read before the next start, so the count on disk must have been written by the restart
        // itself.
        const auto stored = Files::Read(GetDataFolder() / "Save/player.sav");
        EXPECT_EQ(Deserialize<PlayerSaveObject>(stored.value()).PlayCount, restarts);

        StartProject();
        EXPECT_EQ(Get<PlayerSave>()->GetPlayCount(), restarts);
        // The start before the loop counts as a session as well: 2 after the first restart, 3
        // after the second.
        EXPECT_EQ(Get<IUserPrefs>()->Get("session_count", 0), restarts + 1);
    }
}

TEST_F(ProjectContextTest, OnlyAMatchTakesSeveralFingers) {
    StartProject();
    Get<ProjectInfo>()->RefreshContext(ContextType::Main);
    EXPECT_FALSE(System<Input>().isMultiTouchEnabled);
    Get<ProjectInfo>()->RefreshContext(ContextType::Game);
    EXPECT_TRUE(System<Input>().isMultiTouchEnabled);
}

} // namespace
