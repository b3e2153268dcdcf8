#include "core/save/PowerCutDisk.h"
#include "core/save/SaveJournal.h"
#include "engine/data/Json.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

#include <atomic>
#include <cerrno>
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

/// Where the game is to end: once the commits have taken that step so many times, on a path that contains `part`.
struct CommitEnd {
    std::optional<Core::SaveDisk::Step> kind;
    int count = 1;
    std::string part;
    int seen = 0;
    /// With a power cut, the disk that loses what no sync had made durable.
    Core::PowerCutDisk* cut = nullptr;

    void operator()(Core::SaveDisk::Step taken, const std::filesystem::path& path) {
        if ((kind && taken != *kind) || path.string().find(part) == std::string::npos || ++seen < count)
            return;
        if (cut)
            cut->CutPower();
        fmt::print("ended the game{} after {} {} of a commit, on {}\n", cut ? " by a power cut" : "",
                   GetStepName(taken), seen, path.string());
        std::fflush(nullptr);
        std::raise(SIGKILL);
    }
};

/// The game ends as by a kill, or a power cut, after a step of a commit. Nothing after it runs: no clean-up, no
/// quitting in good order.
void EndAtCommitStep(const Step& step, bool isPowerCut) {
    CommitEnd end{.kind = Core::FindStep(step.GetText(0))};
    if (!end.kind && step.GetText(0) != "any")
        throw Failure(fmt::format("there is no step \"{}\" in a commit: create, write, sync, rename, link, remove, "
                                  "sync-folder or any",
                                  step.GetText(0)));
    end.count = step.arguments.size() > 1 ? static_cast<int>(step.GetNumber(1, 1, 1'000'000)) : 1;
    end.part = step.arguments.size() > 2 ? step.GetText(2) : "";
    SaveJournal& journal = System<SaveJournal>();
    auto* real = dynamic_cast<Core::RealSaveDisk*>(&journal.GetDisk());
    if (!real)
        throw Failure("the saves are not on the real disk");
    if (!isPowerCut) {
        real->afterStep = end;
        return;
    }
    auto disk = std::make_unique<Core::PowerCutDisk>();
    end.cut = disk.get(); // which lives with the journal, for the rest of the run
    disk->SetAfterStep(end);
    journal.SetDisk(std::move(disk));
}

/// The game ends as by a kill, now. The commit under way, if there is one, has its disk first, so that the run stays
/// repeatable; whatever no commit has taken is lost. Every moment inside a commit is `die-at-commit`'s.
[[noreturn]] void EndNow() {
    Runtime::Get().Settle();
    fmt::print("ended the game as by a kill\n");
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::abort();
}

/// The real disk, which can be made to refuse every new file as a full one does.
class FillableDisk final : public Core::SaveDisk {
public:
    std::atomic<bool> isFull = false;

    std::optional<std::string> Read(const std::filesystem::path& path) override { return _real.Read(path); }
    std::optional<std::uint64_t> GetSize(const std::filesystem::path& path) override { return _real.GetSize(path); }
    bool Exists(const std::filesystem::path& path) override { return _real.Exists(path); }
    void WriteNew(const std::filesystem::path& path, std::string_view content) override {
        if (isFull)
            throw FileError::Of("write", path, ENOSPC);
        _real.WriteNew(path, content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { _real.Rename(from, to); }
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override { _real.Link(from, to); }
    void Remove(const std::filesystem::path& path) override { _real.Remove(path); }
    void SyncFolder(const std::filesystem::path& folder) override { _real.SyncFolder(folder); }
    std::vector<std::string> List(const std::filesystem::path& folder) override { return _real.List(folder); }

private:
    Core::RealSaveDisk _real;
};

void SetDiskRoom(Driver&, const Step& step) {
    const std::string& room = step.GetText(0);
    if (room != "full" && room != "room")
        throw Failure(fmt::format("a disk is full or has room, not \"{}\"", room));
    SaveJournal& journal = System<SaveJournal>();
    auto* disk = dynamic_cast<FillableDisk*>(&journal.GetDisk());
    if (!disk) {
        if (!dynamic_cast<Core::RealSaveDisk*>(&journal.GetDisk()))
            throw Failure("the saves are not on the real disk");
        auto fillable = std::make_unique<FillableDisk>();
        disk = fillable.get();
        journal.SetDisk(std::move(fillable));
    }
    disk->isFull = room == "full";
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
              [](Driver&, const Step& step) { EndAtCommitStep(step, false); });
    steps.Add("kill", "end the game as by a kill, now: what no commit has written is lost",
              [](Driver&, const Step&) { EndNow(); });
    steps.Add("cut-power-at-commit STEP [COUNT] [PATH]",
              "the same as die-at-commit, but as by a power cut: every write, rename and removal that no sync had made "
              "durable is lost first",
              [](Driver&, const Step& step) { EndAtCommitStep(step, true); });
    steps.Add("disk full|room", "the disk of the saves refuses every new file, as a full one does, or has room again",
              SetDiskRoom);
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
