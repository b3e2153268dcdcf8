#include "playtest/stats/FrameStats.h"

#include "playtest/stats/Allocations.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Playtest {
namespace {

using std::chrono::steady_clock;

float GetPercentile(const std::vector<float>& sorted, std::size_t percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

double GetAverage(std::int64_t total, std::int64_t count) {
    return count == 0 ? 0 : static_cast<double>(total) / static_cast<double>(count);
}

double GetResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace

void FrameStats::BeginLogic() {
    _allocationsAtStart = CountAllocations();
    _startTime = steady_clock::now();
}

void FrameStats::EndLogic() {
    const std::chrono::duration<float, std::milli> spent = steady_clock::now() - _startTime;
    _allocations += CountAllocations() - _allocationsAtStart;
    _logicMilliseconds.push_back(spent.count());
}

void FrameStats::BeginDrawing() {
    _allocationsAtStart = CountAllocations();
    _drawnAtStart = Engine::Gpu::GetCounters();
}

void FrameStats::EndDrawing() {
    const Engine::DrawCounters& drawn = Engine::Gpu::GetCounters();
    _allocations += CountAllocations() - _allocationsAtStart;
    _drawn.draws += drawn.draws - _drawnAtStart.draws;
    _drawn.triangles += drawn.triangles - _drawnAtStart.triangles;
    ++_drawnFrames;
}

std::string FrameStats::TakeReport() {
    std::ranges::sort(_logicMilliseconds);
    const std::int64_t frames = std::ssize(_logicMilliseconds);
    std::string report =
        fmt::format(R"({{"frames":{},"logicMsMedian":{:.3f},"logicMsP99":{:.3f},"draws":{:.1f},)"
                    R"("triangles":{:.0f},"allocations":{:.1f},"residentMiB":{:.1f},"logicMsWorst":{:.3f}}})",
                    frames, GetPercentile(_logicMilliseconds, 50), GetPercentile(_logicMilliseconds, 99),
                    GetAverage(_drawn.draws, _drawnFrames), GetAverage(_drawn.triangles, _drawnFrames),
                    GetAverage(_allocations, frames), GetResidentMebibytes(),
                    _logicMilliseconds.empty() ? 0.0 : _logicMilliseconds.back());
    *this = {};
    return report;
}

} // namespace Playtest
