/*
 * Plays the game blindly with taps, drags, Esc and pauses. One generator, seeded by the script,
 * makes every choice here and is passed down by reference, so the number and order of draws decide
 * the whole run. Adding, dropping or reordering a draw changes what an existing seed does.
 */
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float DragShare = 0.25f;
/// Now and then the back key, as a restless player presses Esc.
constexpr float BackShare = 0.03f;
/// Blind taps mostly miss, so this share of them aims at a control.
constexpr float AimedShare = 0.6f;
constexpr float LongestDrag = 0.6f;
constexpr float LongestPause = 0.4f;

Vec2 PickAnywhere(Random& random) {
    return Vec2{random.Value(), random.Value()} * Vec2{System<Display>().GetSize()};
}

// Lists the shown nodes that handle the pointer, then picks one tap point among them, or a blind
// point when there are none.
Vec2 PickControl(Random& random) {
    std::vector<Vec2> places;
    for (const Ref<Node>& node : UiQuery::ListShownNodes()) {
        if (!node->GetComponent<IPointerHandler>())
            continue;
        const Vec2 place = UiQuery::GetTapPoint(*node);
        // A control covered by something else is left out, since a tap there would land on what
        // covers it.
        if (const Ref<Node> hit = HitTest(place); hit && hit->IsBelow(*node))
            places.push_back(place);
    }
    return places.empty() ? PickAnywhere(random) : random.Pick(places);
}

void TouchAtRandom(Driver& driver, Random& random) {
    // One draw picks the action by stacked shares: below 0.03 is Esc, from there to below 0.28 a
    // drag, and the rest a tap.
    const float choice = random.Value();
    if (choice < BackShare) {
        System<Input>().PressKey(Key::Escape);
        driver.RunFrame();
    } else if (choice < BackShare + DragShare) {
        const Vec2 from = PickAnywhere(random);
        const Vec2 to = PickAnywhere(random);
        driver.Drag(from, to, random.Range(0.0f, LongestDrag));
    } else {
        driver.Tap(random.Value() < AimedShare ? PickControl(random) : PickAnywhere(random));
    }
    driver.Wait(random.Range(0.0f, LongestPause));
}

void RunMonkey(Driver& driver, const Step& step) {
    // Keeps the number of touches within the range of an int, so the cast below cannot overflow.
    constexpr double Most = 1e9;
    Random random{static_cast<std::uint64_t>(step.GetNumber(0, 0, Most))};
    const auto touches = static_cast<int>(step.GetNumber(1, 0, Most));
    for (int touch = 0; touch < touches && !Application::Get().IsQuitRequested(); ++touch)
        TouchAtRandom(driver, random);
}

} // namespace

void AddMonkeyStep(StepRegistry& steps) {
    steps.Add("monkey SEED TOUCHES", "random touches", RunMonkey);
}

} // namespace Playtest
