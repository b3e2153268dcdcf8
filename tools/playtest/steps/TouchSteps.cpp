#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Scripts count from the top left, as a screenshot is read.
Vec2 ReadPosition(const Step& step, std::size_t first) {
    const Vec2 fraction{step.GetNumber(first, 0, 1), 1 - step.GetNumber(first + 1, 0, 1)};
    return fraction * Vec2{System<Display>().GetSize()};
}

void Drag(Driver& driver, const Step& step) {
    driver.Drag(ReadPosition(step, 0), ReadPosition(step, 2), step.GetSeconds(4));
}

} // namespace

void AddTouchSteps(StepRegistry& steps) {
    steps.Add("drag X Y X Y SECONDS", "move a finger from one place to another", Drag);
}

} // namespace Playtest
