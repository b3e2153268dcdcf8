/*
 * Checks that every step is known, runs the leading steps that prepare the data folder, then
 * launches the game and plays the rest. RunAt puts the place of a step in front of whatever goes
 * wrong in it.
 */
#include "playtest/Playtest.h"

#include "playtest/Driver.h"

namespace Playtest {
namespace {

void RunAt(std::string_view place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}", place, error.what()));
    }
}

void RunStep(Driver& driver, const StepRegistry::Kind& kind, const Step& step) {
    // Setup steps run before the boot; the first step of another kind brings it about.
    if (!kind.isSetup && !driver.HasBooted())
        driver.Boot();
    kind.run(driver, step);
    // A step may log an error without running a frame, where the driver would have checked.
    driver.GetErrors().Check();
}

} // namespace

void Play(const Script& script, const Options& options, const StepRegistry& steps) {
    // A slip in the last line should not take a whole run to find.
    for (const Step& step : script)
        RunAt(step.place, [&] { steps.Find(step); });

    // What comes before the launch touches only the data folder.
    auto first = script.begin();
    for (; first != script.end() && steps.Find(*first).beforeLaunch; ++first) {
        RunAt(first->place, [&] {
            if (options.dataFolder.empty())
                throw Failure("a step before the launch needs a data folder of its own, given with --data-dir");
            steps.Find(*first).beforeLaunch(options.dataFolder, *first);
        });
    }

    // Outlives the driver, so errors logged while the game shuts down are still heard and fail the
    // last check.
    ErrorWatch errors;
    {
        Driver driver{options, errors};
        for (auto step = first; step != script.end(); ++step)
            RunAt(step->place, [&] { RunStep(driver, steps.Find(*step), *step); });
        // A script of nothing but setup steps still boots the game.
        if (!driver.HasBooted())
            RunAt("at boot", [&] { driver.Boot(); });
        Engine::Runtime::Get().Settle();
    }
    RunAt("on quitting", [&] { errors.Check(); });
}

} // namespace Playtest
