/*
 * Plays short scripts through the driver and checks the failure text that comes back, where an
 * empty text means that the run passed. Probes, which are steps added by a test, run code inside
 * the played game: they plant debug pages, subscribe to engine events or note the clock, and leave
 * what they find in locals of the test. A script therefore has to name its probe before the lines
 * that rely on it.
 */
#include "engine/base/Random.h"
#include "engine/debug/DebugConsole.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "framework/logging/VornLog.h"
#include "playtest/PlaytestTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using DriverTest = PlaytestTest;

TEST_F(DriverTest, AFaultyScriptFailsAtItsLine) {
    Files::WriteAtomically(folder.GetPath() / "common/part.play", "# A comment\n\nwait soon # and another");
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nfly", "test.play:3: there is no step \"fly\""},
        {"drag 0 0 1", "test.play:2: usage: drag X Y X Y SECONDS"},
        {"allow-error \"open", "test.play:2: a quoted text has no end"},
        {"draw maybe", "test.play:2: expected on or off"},
        {"include common/part.play", "part.play:3: expected a number"},
        {"include missing.play", "test.play:2: cannot read the script"},
        {"include test.play", "without end"},
        {"debug \"No/Such\"", "test.play:2: after 60 s, the debug console has no \"No/Such\""},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(Play(script), HasSubstr(failure));
}

TEST_F(DriverTest, LoggedErrorsFailTheRunUnlessAllowed) {
    AddProbe("prepare", [](Driver&) {
        DebugPage page{"Faults"};
        page.AddText("Log \"it\"", [] { return ""; }, [](const std::string& text) { Log::Error("{}", text); });
        page.AddAction("Later",
                       [] { Application::Get().OnQuit.Subscribe(Owner::Process(), [] { Log::Error("last words"); }); });
        System<DebugConsole>().Add(Owner::Process(), page);
    });
    // Unescaped, the script line reads debug "Faults/Log \"it\"" "a small fire": a backslash keeps
    // a quote inside a quoted text, and the second text is what the page's callback receives.
    const std::string logIt = "prepare\ndebug \"Faults/Log \\\"it\\\"\" \"a small fire\"";

    EXPECT_THAT(Play("allow-error \"flood\"\n" + logIt), HasSubstr(":4: the game logged an error: a small fire"));
    EXPECT_EQ(Play("allow-error \"fire\"\n" + logIt), "");
    // The action merely subscribes. The error is logged while the application quits, after the
    // last step, so the failure names no script line.
    EXPECT_THAT(Play("prepare\ndebug Faults/Later"), HasSubstr("on quitting: the game logged an error: last words"));
}

TEST_F(DriverTest, FrameworkErrorsFailTheRunButWhileTheBackendIsDown) {
    AddProbe("prepare", [](Driver&) {
        DebugPage page{"Faults"};
        page.AddText(
            "Framework", [] { return ""; },
            [](const std::string& text) { VornGames::Framework::Common::VornLog::LogError("Probe", text); });
        System<DebugConsole>().Add(Owner::Process(), page);
    });
    const auto logIt = [](std::string_view text) { return fmt::format("debug \"Faults/Framework\" \"{}\"\n", text); };
    const std::string outage = "prepare\nbackend down\n" + logIt("no session") + "backend up\n";

    EXPECT_EQ(Play(outage), "");
    EXPECT_THAT(Play(outage + logIt("a small fire")),
                HasSubstr(":6: the game logged an error: [Vorn/Probe]: a small fire"));
    EXPECT_EQ(Play("allow-error \"fire\"\n" + outage + logIt("a small fire")), "");
}

TEST_F(DriverTest, JumpsPassTimeWithoutFrames) {
    std::vector<std::string> seen;
    const auto note = [&](std::string_view what) {
        // Clock and frame count are noted together, so a jump shows as seconds that pass while the
        // frame number stands still.
        seen.push_back(fmt::format("{} at {} s, frame {}", what, Clock::GetUnixTime(), Time::GetFrameCount()));
    };
    AddProbe("watch", [&](Driver&) {
        Application::Get().OnPause.Subscribe(Owner::Process(), [&](bool paused) { note(paused ? "paused" : "back"); });
    });
    options.now = UtcTime{};

    EXPECT_EQ(Play("watch\nwait 2\nclock +100\nbackground 1000"), "");
    // 2 s of waiting and the jump of 100 s give 102; the 1000 s in the background give 1102. The
    // 120 frames come from the wait alone.
    EXPECT_THAT(seen, ElementsAre("paused at 102 s, frame 121", "back at 1102 s, frame 121"));
}

TEST_F(DriverTest, RunsRepeatExactlyAndALaterLaunchResumes) {
    struct Moment {
        std::int64_t time;
        std::uint64_t random;
        std::string id;
        bool operator==(const Moment&) const = default;
    };
    std::vector<Moment> runs;
    AddProbe("note",
             [&](Driver&) { runs.push_back({Clock::GetUnixTime(), Random::Shared().NextBits(), Entropy::NewGuid()}); });
    // The first two launches each start on a fresh folder and must match in full. The third reuses
    // the second's folder and so finds its saved state.
    for (const char* dataFolder : {"first", "second", "second"}) {
        options.dataFolder = folder.GetPath() / dataFolder;
        ASSERT_EQ(Play("note\nwait 30"), "");
    }

    EXPECT_EQ(runs[1], runs[0]);
    // The clock goes on from where the second run's wait of 30 s left it, while new ids must not
    // repeat those of the earlier launch.
    EXPECT_EQ(runs[2].time, runs[1].time + 30);
    EXPECT_NE(runs[2].id, runs[1].id);
}

TEST_F(DriverTest, StatsCountTheAllocationsOfFrames) {
    std::vector<std::unique_ptr<int>> made(100);
    std::vector<Json> reports;
    AddProbe("report", [&](Driver& driver) { reports.push_back(ParseJson(driver.GetStats().TakeReport())); });
    AddProbe("allocate", [&](Driver&) {
        // Each frame replaces all 100 pointers. The vector already has its size, so the 100
        // integers are the sole allocations added.
        FrameLoop::On(Phase::Update).Subscribe(Owner::Process(), [&] {
            std::ranges::generate(made, [] { return std::make_unique<int>(); });
        });
    });

    ASSERT_EQ(Play("wait 1\nreport\nwait 1\nreport\nallocate\nwait 2\nreport"), "");
    // A report covers what came after the one before it: 2 s at 60 frames, not the whole run.
    EXPECT_EQ(reports[2]["frames"], 120);
    // Subtracting the quiet second's figure takes out what the scene itself allocates per frame.
    EXPECT_NEAR(reports[2]["allocations"].get<double>() - reports[1]["allocations"].get<double>(), 100, 1);
    // A frame that allocates now and then is no typical frame, but one that allocates at every frame is.
    EXPECT_LT(reports[1]["allocationsMedian"].get<int>(), 100);
    EXPECT_GE(reports[2]["allocationsMedian"].get<int>(), 100);
}

} // namespace
} // namespace Playtest
