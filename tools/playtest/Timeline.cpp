#include "playtest/Timeline.h"

#include "engine/base/Errors.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/platform/storage/Files.h"

#include <fmt/format.h>

#include <fstream>

namespace Playtest {
namespace {

using namespace Engine;
using namespace std::chrono;

/// Noon on a Monday.
constexpr UtcTime DefaultStart = sys_days{2025y / June / 2} + 12h;

} // namespace

Timeline::Timeline(const Options& options, const std::filesystem::path& dataFolder)
    : _path(dataFolder / "playtest-clock") {
    UtcTime resumeAt = DefaultStart;
    if (std::int64_t lastEnd = 0; std::ifstream{_path} >> lastEnd >> _launch)
        resumeAt = UtcTime{milliseconds{lastEnd}};

    // An outside server lives in the present, and remembers the ids of other runs.
    if (options.serverUrl.empty())
        Entropy::UseSeed(options.seed, _launch);
    if (options.serverUrl.empty() || options.now) {
        Clock::UseVirtual(options.now.value_or(resumeAt));
        Clock::SetVirtualLocalOffset(options.utcOffset);
    }
    _start = Clock::GetUtcNow();
}

Timeline::~Timeline() {
    // A run that never began may not even hold the folder.
    if (const UtcTime end = Clock::GetUtcNow(); Clock::IsVirtual() && end != _start) {
        const std::string note = fmt::format("{} {}\n", end.time_since_epoch().count(), _launch + 1);
        RunGuarded([&] { Files::WriteAtomically(_path, note); });
    }
    Clock::UseSystem();
    Entropy::UseSystem();
}

} // namespace Playtest
