/*
 * Gathers what the logic and the drawing of frames cost and sums it up as one line of JSON. Each
 * begin call notes the running counters, and the logic's also the time; the matching end call adds
 * the difference. Both pairs share one starting count of allocations, so they must not overlap,
 * and a frame's drawing has to follow its logic to be added to the right frame. Taking the report
 * empties everything for the next one.
 */
#include "playtest/stats/FrameStats.h"

#include "playtest/stats/Allocations.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace Playtest {
namespace {

using std::chrono::steady_clock;

// `percent` must be below 100 to stay inside the vector: of 200 values, 99 picks index 198 and 50
// picks index 100.
float GetPercentile(const std::vector<float>& sorted, std::size_t percent) {
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

double GetAverage(std::int64_t total, std::int64_t count) {
    return count == 0 ? 0 : static_cast<double>(total) / static_cast<double>(count);
}

// All that is resident, and the part of it that is the game's own rather than pages of files (its code, the
// libraries'), which the system may drop and read back at will: the first swings with the machine's other work.
struct Resident {
    double total;
    double anonymous;
};

Resident ReadResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    double filePages = 0;
    // These are counts of pages; the first is read only to get past it. If the file cannot be
    // read, all stay zero. With pages of 4096 bytes, 256 of them make 1 MiB.
    std::ifstream{"/proc/self/statm"} >> totalPages >> residentPages >> filePages;
    const double mebibytesAPage = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    return {residentPages * mebibytesAPage, (residentPages - filePages) * mebibytesAPage};
}

} // namespace

void FrameStats::BeginLogic() {
    _allocationsAtStart = CountAllocations();
    _startTime = steady_clock::now();
}

void FrameStats::EndLogic() {
    const std::chrono::duration<float, std::milli> spent = steady_clock::now() - _startTime;
    // The count is taken before `push_back` can grow the vector, so that allocation stays out of
    // the frame's figure.
    _allocationsByFrame.push_back(CountAllocations() - _allocationsAtStart);
    _logicMilliseconds.push_back(spent.count());
}

void FrameStats::BeginDrawing() {
    _allocationsAtStart = CountAllocations();
    _drawnAtStart = Engine::Gpu::GetCounters();
}

void FrameStats::EndDrawing() {
    const Engine::DrawCounters& drawn = Engine::Gpu::GetCounters();
    // Drawing follows its frame's logic, so it counts towards the same frame.
    if (!_allocationsByFrame.empty())
        _allocationsByFrame.back() += CountAllocations() - _allocationsAtStart;
    _drawn.draws += drawn.draws - _drawnAtStart.draws;
    _drawn.triangles += drawn.triangles - _drawnAtStart.triangles;
    ++_drawnFrames;
}

std::string FrameStats::TakeReport() {
    // The percentiles need sorted values, and the last one is then the worst. Losing the order of
    // the frames does no harm, as the lists are dropped at the end.
    std::ranges::sort(_logicMilliseconds);
    const std::int64_t frames = std::ssize(_logicMilliseconds);
    const std::int64_t allocations =
        std::reduce(_allocationsByFrame.begin(), _allocationsByFrame.end(), std::int64_t{0});
    std::ranges::sort(_allocationsByFrame);
    const Resident resident = ReadResidentMebibytes();
    std::string report =
        fmt::format(R"({{"frames":{},"logicMsMedian":{:.3f},"logicMsP99":{:.3f},"draws":{:.1f},)"
                    R"("triangles":{:.0f},"allocations":{:.1f},"allocationsMedian":{},"residentMiB":{:.1f},)"
                    R"("anonymousMiB":{:.1f},"logicMsWorst":{:.3f}}})",
                    frames, GetPercentile(_logicMilliseconds, 50), GetPercentile(_logicMilliseconds, 99),
                    GetAverage(_drawn.draws, _drawnFrames), GetAverage(_drawn.triangles, _drawnFrames),
                    GetAverage(allocations, frames),
                    _allocationsByFrame.empty() ? 0 : _allocationsByFrame[_allocationsByFrame.size() / 2],
                    resident.total, resident.anonymous, _logicMilliseconds.empty() ? 0.0 : _logicMilliseconds.back());
    *this = {};
    return report;
}

} // namespace Playtest
