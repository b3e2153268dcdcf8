#pragma once

#include "engine/Prelude.h"
#include "engine/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace Testing {

/// A fresh engine on a virtual clock, with seeded random numbers, an empty data folder and tests/assets mounted. The
/// test fails on any error that is logged and not taken.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another on the same data folder, as quitting and launching would. Types have to be
    /// registered again.
    void Relaunch();

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// False if that much game time passes first.
    bool RunUntil(const std::function<bool()>& condition, double limit = 60);

    /// Steps until the task ends, and gives what awaiting it would.
    template <class T>
    T Await(const Task<T>& task, double limit = 60) {
        RunUntil([&] { return task.IsDone(); }, limit);
        return task.GetResult();
    }

    /// Makes a file appear among the assets.
    static void AddAssetFile(std::string path, std::string contents);
    /// Instantiates a template that is written in the test.
    Ref<Node> Instantiate(std::string xml, const Ref<Node>& parent = nullptr);

    /// What has been logged since the last time.
    std::vector<std::string> TakeErrors() { return Take(Log::Severity::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Log::Severity::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Log::Severity::Info); }

    const std::filesystem::path& GetDataFolder() const { return _dataFolder.GetPath(); }

private:
    void Launch();
    std::vector<std::string> Take(Log::Severity severity);

    TemporaryFolder _dataFolder;
    std::mutex _logMutex;
    std::map<Log::Severity, std::vector<std::string>> _logged;
    Log::Listener _listener;
    std::optional<Runtime> _runtime;
    int _inlineTemplates = 0;
};

} // namespace Testing
