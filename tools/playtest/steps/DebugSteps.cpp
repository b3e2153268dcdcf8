#include "engine/debug/DebugConsole.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

void UseDebugOption(Driver& driver, const Step& step) {
    const std::string& path = step.GetText(0);
    std::shared_ptr<const DebugOption> option;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        option = System<DebugConsole>().Find(path);
        return option ? std::nullopt : std::optional{fmt::format("the debug console has no \"{}\"", path)};
    });

    const bool hasValue = step.arguments.size() > 1;
    if (option->read && !hasValue)
        return fmt::print("{}: {}\n", path, option->read());
    if (hasValue && !(option->read && option->write))
        throw Failure(fmt::format("\"{}\" takes no value", path));
    option->write(hasValue ? step.GetText(1) : "");
    driver.RunFrame();
}

void ExpectDebugValue(Driver& driver, const Step& step) {
    const std::string& path = step.GetText(0);
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        const auto option = System<DebugConsole>().Find(path);
        if (!option || !option->read)
            return fmt::format("the debug console has no value \"{}\"", path);
        const std::string value = option->read();
        return value == step.GetText(1) ? std::nullopt : std::optional{fmt::format("{} is \"{}\"", path, value)};
    });
}

} // namespace

void AddDebugSteps(StepRegistry& steps) {
    steps.Add("debug \"Page/Option\" [VALUE]", "run an action of the debug console, set a value, or print one",
              UseDebugOption);
    steps.Add("expect-debug \"Page/Option\" VALUE", "wait until a value of the debug console is that",
              ExpectDebugValue);
    steps.AddSetup("scene NAME", "show one scene, which may be of tests/assets; at the top, instead of booting",
                   [](Driver& driver, const Step& step) { driver.ShowScene(step.GetText(0)); });
}

} // namespace Playtest
