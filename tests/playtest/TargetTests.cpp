/*
 * Plays scripts that tap, type and look for things on the test scene, then checks which buttons
 * were clicked or why a step failed. Clicks are gathered by the "count-clicks" probe, which a
 * script must run before its first tap.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "playtest/PlaytestTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct TargetTest : PlaytestTest {
    TargetTest() {
        AddProbe("open-popup", [](Driver&) { Scenes::GetActive().GetTop().Find("popup")->SetActive(true); });
        AddProbe("count-clicks", [this](Driver&) {
            // Inactive buttons are included because the popup is still hidden when the counting
            // starts.
            for (const Ref<Button>& button : Scenes::FindAll<Button>(Inactive::Include))
                button->OnClick.Subscribe(button, [this, button] { clicked.push_back(button->GetNode().name); });
        });
    }

    std::vector<std::string> clicked;
};

TEST_F(TargetTest, ATapScrollsToItsTargetAndPrefersTheTopmost) {
    EXPECT_EQ(Play("count-clicks\ntap \"Far away\"\nopen-popup\ntap \"NEAR\"\nexpect Popup"), "");
    // "NEAR" has to reach the popup's button, which lies on top once the popup is open.
    EXPECT_THAT(clicked, ElementsAre("farToggle", "popupButton"));
}

TEST_F(TargetTest, AStepThatCannotBeDoneSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect \"Test\"", "\"Test\" is not shown"},     {"expect Popup", "Popup is not shown"},
        {"expect-no #title", "#title is still shown"},    {"tap \"LOCKED\"", "\"LOCKED\" is disabled"},
        {"open-popup\ntap #nameField", "popup/backdrop"}, {"type \"Zoe\"", "no text field has the focus"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(Play(script), HasSubstr(failure));
}

TEST_F(TargetTest, TheMonkeyFindsButtonsAndRepeatsItself) {
    ASSERT_EQ(Play("count-clicks\nmonkey 7 60"), "");
    // Emptying the list here lets the second run be compared on its own; the same seed must give
    // the same clicks in the same order.
    const std::vector<std::string> first = std::exchange(clicked, {});
    ASSERT_EQ(Play("count-clicks\nmonkey 7 60"), "");

    EXPECT_FALSE(first.empty());
    EXPECT_EQ(clicked, first);
}

} // namespace
} // namespace Playtest
