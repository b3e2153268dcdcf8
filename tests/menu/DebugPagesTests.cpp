#include "engine/debug/DebugConsole.h"
#include "game_support/GameTest.h"
#include "menu/debug/DebugGameResultOptions.h"

namespace {

using namespace Main;

class DebugPages : public Testing::ProjectTest {
protected:
    DebugPages() { StartProject(); }

    DebugConsole& console = System<DebugConsole>();
};

// The tester fakes a match's end to watch the menu take it in, which the console would hide.
TEST_F(DebugPages, ASimulatedResultPutsTheConsoleAway) {
    Scope().InstantiateAndBind<DebugGameResultOptions>();
    for (const char* option : {"Game Result/Simulate Win", "Game Result/Simulate Lose"}) {
        console.SetShown(true);
        const auto simulate = console.Find(option);
        ASSERT_TRUE(simulate) << option;
        simulate->write("");
        EXPECT_FALSE(console.IsShown()) << option;
    }
}

} // namespace
