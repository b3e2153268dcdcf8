#pragma once

#include "playtest/Options.h"

namespace Playtest {

/// Sets the clock and the source of ids for a run, and leaves a note in the data folder for the next run to resume
/// from.
class Timeline {
public:
    Timeline(const Options& options, const std::filesystem::path& dataFolder);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// How many runs there have been on the data folder before this one.
    std::uint64_t GetLaunch() const { return _launch; }

private:
    std::filesystem::path _path;
    std::uint64_t _launch = 0;
    Engine::UtcTime _start;
};

} // namespace Playtest
