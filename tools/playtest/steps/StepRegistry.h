#pragma once

#include "playtest/script/Step.h"

#include <filesystem>
#include <functional>

namespace Playtest {

class Driver;

/// The steps that a script may use.
class StepRegistry {
public:
    using Action = std::function<void(Driver&, const Step&)>;
    /// Given the data folder, before there is a game.
    using BeforeLaunch = std::function<void(const std::filesystem::path& dataFolder, const Step&)>;

    struct Kind {
        std::string usage;
        std::string help;
        Action run;
        /// At the top of a script it runs before the game boots.
        bool isSetup = false;
        /// At the top of a script, this runs instead of `run` before the game starts at all, on a data folder kept
        /// between launches.
        BeforeLaunch beforeLaunch;
    };

    /// `usage` is the step's name and a word for each argument, optional ones in brackets: "autoplay SKILL [SECONDS]".
    void Add(std::string usage, std::string help, Action run);
    void AddSetup(std::string usage, std::string help, Action run);
    void AddBeforeLaunch(std::string usage, std::string help, BeforeLaunch run);

    /// Throws `Failure` for an unknown step or the wrong number of arguments.
    const Kind& Find(const Step& step) const;
    /// One line a step.
    std::string Describe() const;

private:
    std::vector<Kind> _kinds;
};

} // namespace Playtest
