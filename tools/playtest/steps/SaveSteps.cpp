#include "core/save/SaveJournal.h"
#include "engine/data/Json.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

#include <csignal>
#include <cstdio>

namespace Playtest {
namespace {

using namespace Engine;
using Core::SaveJournal;

std::string_view Describe(SaveJournal::Finding finding) {
    switch (finding) {
    case SaveJournal::Finding::Unlisted: return "unlisted";
    case SaveJournal::Finding::Whole: return "whole";
    case SaveJournal::Finding::Finished: return "finished";
    case SaveJournal::Finding::Dropped: return "dropped";
    case SaveJournal::Finding::PreviousSet: return "previous-set";
    case SaveJournal::Finding::Damaged: return "damaged";
    }
    return "?";
}

/// The game ends as by a kill once the commits have taken that step so many times, on a path that contains the
/// third argument if there is one. Nothing after it runs: no clean-up, no quitting in good order.
void DieAtCommitStep(Driver&, const Step& step) {
    const bool isAny = step.GetText(0) == "any";
    const std::optional<Core::SaveDisk::Step> kind = Core::FindStep(step.GetText(0));
    if (!kind && !isAny)
        throw Failure(fmt::format("there is no step \"{}\" in a commit: create, write, sync, rename, link, remove, "
                                  "sync-folder or any",
                                  step.GetText(0)));
    const int count = step.arguments.size() > 1 ? static_cast<int>(step.GetNumber(1, 1, 1'000'000)) : 1;
    std::string part = step.arguments.size() > 2 ? step.GetText(2) : "";
    auto* disk = dynamic_cast<Core::RealSaveDisk*>(&System<SaveJournal>().GetDisk());
    if (!disk)
        throw Failure("the saves are not on the real disk");
    disk->afterStep = [kind, count, part = std::move(part), seen = 0](Core::SaveDisk::Step taken,
                                                                      const std::filesystem::path& path) mutable {
        if ((kind && taken != *kind) || path.string().find(part) == std::string::npos || ++seen < count)
            return;
        fmt::print("ended the game after {} {} of a commit, on {}\n", GetStepName(taken), seen, path.string());
        std::fflush(nullptr);
        std::raise(SIGKILL);
    };
}

/// The saves and the preferences on the disk are exactly the set that the manifest names, with no journal left.
void ExpectSavesWhole(Driver& driver, const Step& step) {
    SaveJournal& journal = System<SaveJournal>();
    const std::vector<std::string> problems = journal.FindMismatches();
    fmt::print("saves: generation {}, found {} at the launch\n", journal.GetGeneration(),
               Describe(journal.GetFinding()));
    if (!problems.empty())
        throw Failure(fmt::format("the saves on the disk are not one commit's: {}", fmt::join(problems, "; ")));
    if (!step.arguments.empty() && step.GetText(0) != Describe(journal.GetFinding()))
        throw Failure(
            fmt::format("the launch found the saves {}, not {}", Describe(journal.GetFinding()), step.GetText(0)));
    (void)driver;
}

/// A preference as the game keeps it, JSON text, with a text shown bare: "\"spin_daily\"" is spin_daily.
std::string ShowPreference(const std::string& key) {
    const Preferences& preferences = System<Preferences>();
    if (!preferences.Has(key))
        return "absent";
    const std::string text = preferences.GetString(key);
    const Json value = Json::parse(text, nullptr, false);
    return value.is_string() ? value.get<std::string>() : text;
}

void ExpectPreference(Driver& driver, const Step& step) {
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        if (const std::string shown = ShowPreference(step.GetText(0)); shown != step.GetText(1))
            return fmt::format("the preference {} is {}", step.GetText(0), shown);
        return {};
    });
}

/// What the player's save file holds at a JSON pointer, as the disk has it now: what a later launch would load.
void ExpectSaveValue(Driver& driver, const Step& step) {
    const std::filesystem::path file = Application::Get().DataFolder / step.GetText(0);
    const Json::json_pointer pointer{step.GetText(1)};
    const Json wanted = Json::accept(step.GetText(2)) ? ParseJson(step.GetText(2)) : Json(step.GetText(2));
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        const std::optional<std::string> text = Files::Read(file);
        if (!text)
            return fmt::format("there is no {}", step.GetText(0));
        const Json saved = ParseJson(*text);
        if (!saved.contains(pointer))
            return fmt::format("{} has nothing at {}", step.GetText(0), step.GetText(1));
        if (saved.at(pointer) != wanted)
            return fmt::format("{} has {} at {}", step.GetText(0), saved.at(pointer).dump(), step.GetText(1));
        return {};
    });
}

/// A file of the data folder is there and smaller than so many bytes, as the disk has it now.
void ExpectFileUnder(Driver& driver, const Step& step) {
    const std::filesystem::path file = Application::Get().DataFolder / step.GetText(0);
    const auto most = static_cast<std::uintmax_t>(step.GetNumber(1, 1, 1e12));
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error)
            return fmt::format("there is no {}", step.GetText(0));
        if (size >= most)
            return fmt::format("{} is {} bytes, not under {}", step.GetText(0), size, most);
        fmt::print("{} is {} bytes\n", step.GetText(0), size);
        return {};
    });
}

} // namespace

void AddSaveSteps(StepRegistry& steps) {
    steps.Add("expect-save FILE POINTER VALUE",
              "wait until the save file on the disk (such as Save/challenges.sav) holds that JSON value at that JSON "
              "pointer (such as /ChallengeEntries/first_serve/CompletedMatchNumber)",
              ExpectSaveValue);
    steps.Add("die-at-commit STEP [COUNT] [PATH]",
              "end the game as by a kill right after that step of the saves' commits (create, write, sync, rename, "
              "link, remove, sync-folder, or any) has been taken COUNT times, on a path that contains PATH",
              DieAtCommitStep);
    steps.Add("expect-saves-whole [FINDING]",
              "check that the saves and preferences on the disk are one commit's, as the manifest says, and print "
              "what the launch found: unlisted, whole, finished, dropped, previous-set or damaged",
              ExpectSavesWhole);
    steps.Add("expect-file-under FILE BYTES",
              "wait until the file of the data folder (such as preferences.json) is there and under that size",
              ExpectFileUnder);
    steps.Add("expect-pref KEY VALUE", "wait until a preference holds that value: its text bare, or absent",
              ExpectPreference);
}

} // namespace Playtest
