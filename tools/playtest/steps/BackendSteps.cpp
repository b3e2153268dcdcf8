#include "engine/net/Reachability.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"
#include "standins/backend/LocalBackend.h"

namespace Playtest {
namespace {

using namespace Engine;

void SwitchBackend(Driver& driver, const Step& step) {
    const bool isUp = step.GetSwitch(0, "up", "down");
    Standins::Backend::LocalBackend* const backend = driver.GetGame().GetBackend().GetLocalBackend();
    if (!backend)
        throw Failure("only the local backend can be switched, not one named by --server-url");
    backend->SetUp(isUp);
    System<Reachability>().isCutOff = !isUp;
}

} // namespace

void AddBackendSteps(StepRegistry& steps) {
    steps.AddSetup("backend up|down", "down: connections are refused and nothing is reachable", SwitchBackend);
}

} // namespace Playtest
