/*
 * Drives the engine for a test. The runtime lives in an optional that `Launch` fills and
 * `Relaunch` empties and fills again, while the virtual clock, the captured log and the data
 * folder carry over. `RunFor` and `RunUntil` both come down to `Step`, which moves the clock one
 * frame at a time.
 */
#include "support/EngineTest.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/Application.h"

namespace Testing {

EngineTest::EngineTest()
    : _listener([this](Log::Severity severity, std::string_view message) {
          const std::scoped_lock lock{_logMutex};
          _logged[severity].emplace_back(message);
      }) {
    using namespace std::chrono;
    Log::SetConsoleLevel(Log::Severity::Error);
    Clock::UseVirtual(sys_days{2030y / January / 7} + 12h);
    Random::SeedAll(1);
    Launch();
}

EngineTest::~EngineTest() {
    // Ended first, so that errors logged during the shutdown are caught as well.
    _runtime.reset();
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void EngineTest::Relaunch() {
    Application::Get().OnQuit.Raise();
    _runtime.reset();
    Launch();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Work under way is settled before the clock moves, so that this frame can deliver its
        // results.
        _runtime->Settle();
        Clock::Advance(FrameTime);
        _runtime->Step();
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounded, because 1/60 is inexact and truncation could lose a frame: 0.5 seconds give 30.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the frame count, so it still counts if the last frame fulfils
    // it.
    for (long frames = std::lround(limit / FrameTime); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void EngineTest::AddAssetFile(std::string path, std::string contents) {
    AssetFiles::MountFiles({{std::move(path), std::move(contents)}});
}

Ref<Node> EngineTest::Instantiate(std::string xml, const Ref<Node>& parent) {
    const std::string name = fmt::format("Inline{}", ++_inlineTemplates);
    AddAssetFile(name + ".xml", std::move(xml));
    return Assets::Get<Template>(name).Instantiate(parent);
}

void EngineTest::Launch() {
    _runtime.emplace();
    Application::Get().DataFolder = GetDataFolder();
    AssetFiles::MountFolder(AssetFiles::GetInstallFolder() / "test_assets");
    RegisterEngineTypes(TypeRegistry::Get());
}

std::vector<std::string> EngineTest::Take(Log::Severity severity) {
    const std::scoped_lock lock{_logMutex};
    // Leaves an empty list behind, so a message is handed out once.
    return std::exchange(_logged[severity], {});
}

} // namespace Testing
