/*
 * Fills a page with options bound to plain variables, then reads and writes them as text through
 * the console, by paths of page and option name. A page is added under an owner, and the second
 * test shows both ways in which it goes again.
 */
#include "engine/debug/DebugConsole.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// The numbers differ from the positions, and "7" is refused below although Expert has that number:
// only names count.
enum class Skill { Clumsy = 3, Expert = 7 };
DESCRIBE_ENUM(Skill, Clumsy, Expert)

struct DebugConsoleTest : Testing::EngineTest {
    DebugConsole& console = System<DebugConsole>();
    Owned<Object> owner = Make<Object>();
};

TEST_F(DebugConsoleTest, ValuesAreSetFromTextAndNonsenseIsRefused) {
    bool isImmortal = false;
    int trophies = 0;
    float speed = 1;
    Skill skill = Skill::Clumsy;
    DebugPage page{"Match"};
    page.AddToggle("Immortal", isImmortal);
    page.AddNumber("Trophies", trophies);
    page.AddNumber("Speed", speed);
    page.AddEnum("Skill", skill);
    console.Add(owner, std::move(page));

    const std::array<const char*, 3> cases[] = {{"Match/Immortal", "on", "maybe"},
                                                {"Match/Trophies", "-40", "1.5"},
                                                {"Match/Speed", "0.25", "fast"},
                                                {"Match/Skill", "Expert", "7"}};
    for (const auto& [path, good, bad] : cases) {
        const auto option = console.Find(path);
        option->write(good);
        // The bad text comes after the good one, so the read that follows shows that a refused
        // write changes nothing.
        EXPECT_THROW(option->write(bad), std::invalid_argument) << path;
        EXPECT_EQ(option->read(), good);
    }
    EXPECT_EQ(std::tie(isImmortal, trophies, speed, skill), std::tuple(true, -40, 0.25f, Skill::Expert));
}

TEST_F(DebugConsoleTest, APageGoesWithItsOwnerOrWhenItRemovesItself) {
    DebugPage page{"Match"};
    // The action takes away the page it belongs to while it is still running.
    page.AddAction("Leave", [this] { console.Remove(owner); });
    // Not moved in, since the same page is added again below.
    console.Add(owner, page);
    console.Find("Match/Leave")->write({});
    EXPECT_FALSE(console.Find("Match/Leave"));

    console.Add(owner, page);
    owner.Reset();
    EXPECT_FALSE(console.Find("Match/Leave"));
}

} // namespace
} // namespace Engine
