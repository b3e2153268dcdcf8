#pragma once

#include "engine/platform/storage/Files.h"
#include "playtest/Driver.h"
#include "playtest/Playtest.h"
#include "playtest/steps/Steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Playtest {

/// Plays scripts that are written in the test.
class PlaytestTest : public testing::Test {
protected:
    /// Adds a step without arguments, through which the test reaches into the running game.
    void AddProbe(std::string name, std::function<void(Driver&)> probe) {
        steps.Add(std::move(name), {}, [probe = std::move(probe)](Driver& driver, const Step&) { probe(driver); });
    }

    /// On a small scene in place of the game. Returns why it failed, with `lines` counted from 2; empty if it did not.
    std::string Play(const std::string& lines) {
        Engine::Files::WriteAtomically(folder.GetPath() / "test.play", "scene DriverScene\n" + lines);
        try {
            Playtest::Play(LoadScript(folder.GetPath() / "test.play"), options, steps);
            return {};
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    Engine::TemporaryFolder folder;
    Options options;
    StepRegistry steps = MakeAllSteps();
};

} // namespace Playtest
