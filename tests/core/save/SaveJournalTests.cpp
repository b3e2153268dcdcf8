/*
 * Checks that the saves and the preferences reach the disk as one set, whatever interrupts the
 * commit or damages the files afterwards. Tests stage texts, commit them through a real or
 * scripted disk, then relaunch: a second journal mends the folder, and the files are read back and
 * compared with a numbered set. A commit writes new files beside the old, puts a journal in place
 * as the point of decision, moves the files in, and turns the journal into the manifest.
 * Background commits have to be waited for before the disk or the log is read.
 */
#include "../CoreTest.h"
#include "ScriptedDisk.h"
#include "core/save/FileReadWriter.h"
#include "core/save/SaveJournal.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"

#include <atomic>
#include <cerrno>

namespace {

namespace fs = std::filesystem;

using Testing::Killed;
using Testing::ScriptedDisk;
using Fault = ScriptedDisk::Fault;
using Finding = SaveJournal::Finding;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Not;

/// What the player's progress is made of: two saves and the preferences.
struct Set {
    // Empty stands for a file that is not on the disk, which differs from a file with empty text.
    std::optional<std::string> coins;
    std::optional<std::string> road;
    int claimed = 0;
    bool operator==(const Set&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. A set
// without saves and with 2 claimed prints as {-, -, 2}.
void PrintTo(const Set& set, std::ostream* out) {
    *out << "{" << set.coins.value_or("-") << ", " << set.road.value_or("-") << ", " << set.claimed << "}";
}

// The number of a set shows in all three parts, so a mixture of two sets equals neither.
// MakeSet(2) gives {"Coins":200}, {"Claimed":[7,7]} and 2.
Set MakeSet(int generation) {
    // Of different lengths, so that a torn file is told apart from a whole one by more than its checksum.
    return {fmt::format(R"({{"Coins":{}}})", generation * 100),
            fmt::format(R"({{"Claimed":[{}]}})", fmt::join(std::vector<int>(generation, 7), ",")), generation};
}

struct SaveJournalTest : CoreTest {
    SaveJournal& journal = System<SaveJournal>();

    // Makes the preferences part of the journal's commits; without it the claimed number would not
    // travel with the two saves.
    SaveJournalTest() { journal.AttachPreferences(); }

    fs::path PathOf(std::string_view file) const { return GetDataFolder() / file; }

    // Both saves must hold a text, since they are dereferenced unchecked. Staging and SetInt
    // change memory, and the commit then takes all three parts to the disk together.
    void Commit(const Set& set) {
        journal.Stage("Save/coins.sav", *set.coins);
        journal.Stage("Save/road.sav", *set.road);
        System<Preferences>().SetInt("claimed", set.claimed);
        journal.Commit();
    }

    /// As the next launch finds it, once its journal has mended the disk; and then back in step with the disk.
    Set Relaunch() {
        // Making the journal is what mends the disk, so it has to come before the files are read.
        const Owned<SaveJournal> next = Make<SaveJournal>();
        EXPECT_THAT(next->FindMismatches(), IsEmpty());
        // The files are read directly and the preferences are made anew, so that the set shows
        // what is on the disk and not what the running systems still hold in memory.
        Set set{Files::Read(PathOf("Save/coins.sav")), Files::Read(PathOf("Save/road.sav")),
                Make<Preferences>()->GetInt("claimed")};
        // The scripted disk goes first, so that recovery works on the real one. Recover then
        // brings the fixture's journal up to date with what the second journal changed behind its
        // back.
        journal.SetDisk(std::make_unique<RealSaveDisk>());
        journal.Recover();
        return set;
    }

    /// The steps of a commit of the whole set.
    std::vector<std::string> ListSteps(int generation) {
        auto disk = std::make_unique<ScriptedDisk>(GetDataFolder());
        // The list lives in the disk object, which keeps its address when the owning pointer moves
        // into the journal. It ends when SetDisk replaces that disk, which is why the steps are
        // copied before then.
        const auto& steps = disk->steps;
        journal.SetDisk(std::move(disk));
        Commit(MakeSet(generation));
        std::vector<std::string> copy = steps;
        journal.SetDisk(std::make_unique<RealSaveDisk>());
        return copy;
    }
};

TEST_F(SaveJournalTest, ACommitFailedOrKilledAtAnyStepLeavesTheWholeOldSetOrTheWholeNew) {
    // Gives the listed commit old files to replace, as the commits in the loop below have.
    Commit(MakeSet(1));
    const std::vector<std::string> steps = ListSteps(2);
    // Each file beside its old one, the journal, each file in place, the journal made the manifest.
    EXPECT_THAT(steps, Contains("create Save/coins.sav.next"));
    EXPECT_THAT(steps, Contains("sync preferences.json.next"));
    EXPECT_THAT(steps, Contains("write Save/saves.journal.tmp"));
    EXPECT_THAT(steps, Contains("rename Save/saves.journal.tmp"));
    EXPECT_THAT(steps, Contains("link Save/road.sav"));
    EXPECT_THAT(steps, Contains("rename preferences.json.next"));
    EXPECT_THAT(steps, Contains("rename Save/saves.journal"));
    // The index of a step, or the number of steps if it is missing, so a missing step compares as
    // later than any real one.
    const auto at = [&](std::string_view step) { return std::ranges::find(steps, step) - steps.begin(); };
    // The rename that puts the finished journal in place. A commit stopped at or before it must
    // leave the old set, and one stopped after it the new set.
    const auto decision = at("rename Save/saves.journal.tmp");
    // Each new file outlasts a power cut before the journal decides, and is in place for good before the manifest
    // says so.
    EXPECT_LT(at("sync-folder ."), decision);
    const auto manifest = at("rename Save/saves.journal");
    // Both files share the Save folder, so one sync after the later of the two renames covers
    // both.
    const auto lastRename = std::max(at("rename Save/coins.sav.next"), at("rename Save/road.sav.next"));
    // The search ends at the manifest's rename, and getting that end back would mean that no sync
    // lies in between.
    EXPECT_NE(std::find(steps.begin() + lastRename, steps.begin() + manifest, "sync-folder Save"),
              steps.begin() + manifest);

    // A power cut keeps the journal only once its folder is synced.
    const auto durable = std::find(steps.begin() + decision, steps.end(), "sync-folder Save") - steps.begin();
    // An index equal to the size would mean that no such sync was found, and the expectations for
    // a power cut rest on it.
    ASSERT_LT(durable, std::ssize(steps));

    // Counts on through all the runs, because a commit of a set already on the disk writes nothing
    // and so could not be interrupted. The runs use 2 and 3, then 4 and 5, and so on.
    int generation = 2;
    for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
        for (const Fault fault : {Fault::Fail, Fault::DiskFull, Fault::Kill, Fault::PowerCut}) {
            // Looked up by the fault's numeric value, so the order must follow that of the enum.
            constexpr std::array Names{"failed", "full", "killed", "power cut"};
            SCOPED_TRACE(fmt::format("{} at {}", Names.at(static_cast<std::size_t>(fault)), steps[step]));
            const Set old = MakeSet(generation);
            Commit(old);
            const Set next = MakeSet(++generation);
            auto disk = std::make_unique<ScriptedDisk>(GetDataFolder(), fault, step);
            // Still needed after the journal takes the disk over. It may be used until Relaunch,
            // which replaces that disk.
            const ScriptedDisk& scripted = *disk;
            journal.SetDisk(std::move(disk));
            // A fault leaves the commit as an exception of one of these two types; any other type
            // fails the test.
            try {
                Commit(next);
            } catch (const FileError&) {
            } catch (const Killed&) {
            }
            // Without this, a commit that ended before reaching the step would be judged as if it
            // had been interrupted.
            ASSERT_TRUE(scripted.HasFailed());
            // The step that faults has no effect itself, hence the strict comparison. With the
            // decision at step 10, a fault at 10 leaves the old set and one at 11 the new. For a
            // power cut the bound is the later folder sync, since the rename alone may be lost.
            const bool isDecided = step > (fault == Fault::PowerCut ? durable : decision);
            const Set found = Relaunch();
            EXPECT_EQ(found, isDecided ? next : old);
            // A failure cleans up after itself; a kill may leave a torn commit, which is mended with one warning. A
            // full disk is worth a warning of its own.
            std::vector<std::string> warnings = TakeWarnings();
            const auto full = std::erase_if(
                warnings, [](const std::string& line) { return line.find("disk is full") != std::string::npos; });
            // erase_if returns how many lines it took out, so this counts the warnings about a
            // full disk and leaves the rest to be judged alike for all faults.
            EXPECT_EQ(full, fault == Fault::DiskFull ? 1u : 0u);
            // Once decided, even a plain failure leaves a commit for the next launch to finish, so
            // one warning is allowed there. A failure before the decision has to be undone without
            // a word.
            if (fault == Fault::Kill || fault == Fault::PowerCut || isDecided)
                EXPECT_THAT(warnings, AnyOf(IsEmpty(), ElementsAre(HasSubstr("cut short"))));
            else
                EXPECT_THAT(warnings, IsEmpty());
            EXPECT_THAT(TakeErrors(), IsEmpty());
            // Steps past the newer set, so that the next old set is new to the disk whichever of
            // the two was found.
            ++generation;
        }
    }
}

TEST_F(SaveJournalTest, AFailedCommitIsTriedAgainWhole) {
    Commit(MakeSet(1));
    // The fault is picked by the name of the step here, with -1 in place of a step number.
    journal.SetDisk(std::make_unique<ScriptedDisk>(GetDataFolder(), Fault::DiskFull, -1, "write Save/road.sav"));
    // In the foreground the failure reaches the caller as an exception; in the background it is
    // logged instead.
    EXPECT_THROW(Commit(MakeSet(2)), FileError);
    journal.SetDisk(std::make_unique<RealSaveDisk>());
    // The preferences still hold the change, and the saves' owners stage theirs again.
    journal.Stage("Save/coins.sav", *MakeSet(2).coins);
    journal.Stage("Save/road.sav", *MakeSet(2).road);
    journal.Commit();
    EXPECT_EQ(Relaunch(), MakeSet(2));
}

TEST_F(SaveJournalTest, ADamagedFileSendsTheWholeSetBackToThePreviousOne) {
    int generation = 1;
    // One text cut short, one that is well-formed JSON with other content, and an empty one. The
    // second can be told from the saved text just by comparing it with what the manifest
    // describes.
    for (const std::string& damage :
         {std::string{R"({"Claimed":[7)"}, std::string{R"({"Claimed":[]})"}, std::string{}}) {
        // Two commits, so that a whole earlier set is kept for the damaged one to go back to.
        Commit(MakeSet(generation));
        Commit(MakeSet(generation + 1));
        Files::WriteAtomically(PathOf("Save/road.sav"), damage);
        // The coins and the preferences are undamaged but go back too, since keeping them beside
        // an older road would mix two sets.
        EXPECT_EQ(Relaunch(), MakeSet(generation));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("previous set")));
        EXPECT_EQ(Files::Read(PathOf("Save/road.sav.damaged")), damage);
        // The next round needs two sets that are not on the disk yet: 1 and 2 are followed by 3
        // and 4.
        generation += 2;
    }

    Commit(MakeSet(generation));
    Commit(MakeSet(generation + 1));
    // A listed file that is missing counts as damage, just like one with the wrong content.
    fs::remove(PathOf("preferences.json"));
    EXPECT_EQ(Relaunch(), MakeSet(generation));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("previous set")));
}

TEST_F(SaveJournalTest, HoweverAFileIsDamagedTheSetGoesOnWholeEvenFromAFileWrittenOnce) {
    // "coins" is written once, "road" and the preferences by every commit after it.
    journal.Stage("Save/coins.sav", *MakeSet(1).coins);
    journal.Commit();
    const auto commitRoad = [&](int generation) {
        journal.Stage("Save/road.sav", *MakeSet(generation).road);
        System<Preferences>().SetInt("claimed", generation);
        journal.Commit();
    };
    // The two sets a round may end on. They share the coins, so damage to that file need not cost
    // the last commit.
    const Set latest{MakeSet(1).coins, MakeSet(3).road, 3};
    const Set before{MakeSet(1).coins, MakeSet(2).road, 2};
    // Lies beside the data folder and holds a well-formed coins text, so following the link would
    // give a believable save with the wrong number.
    const fs::path outside = GetDataFolder().parent_path() / "outside.txt";
    Files::WriteAtomically(outside, *MakeSet(9).coins);
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
        {"cut", [](const fs::path& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"garbled", [](const fs::path& path) { Files::WriteAtomically(path, "\xff\xfe{{{"); }},
        {"1 GB", [](const fs::path& path) { fs::resize_file(path, std::uintmax_t{1} << 30); }},
        {"unreadable",
         [](const fs::path& path) {
             // A folder under the file's name cannot be read as a file, whatever rights the test
             // runs with.
             fs::remove(path);
             fs::create_directory(path);
         }},
        {"linked out",
         [&](const fs::path& path) {
             fs::remove(path);
             fs::create_symlink(outside, path);
         }},
        {"gone", [](const fs::path& path) { fs::remove(path); }},
    };
    for (const auto& [how, damage] : damages) {
        for (const std::string file : {"Save/coins.sav", "Save/road.sav", "preferences.json"}) {
            SCOPED_TRACE(fmt::format("{} {}", how, file));
            // Both commits are made again each round, because a round that damages the road or the
            // preferences ends on generation 2.
            commitRoad(2);
            commitRoad(3);
            damage(PathOf(file));
            const Set found = Relaunch();
            // The file written once is put back from its copy as it was; one written by the last commit takes the
            // set back to the commit before.
            EXPECT_EQ(found, file == "Save/coins.sav" ? latest : before);
            // Going back by one whole commit does not count as lost progress; going on from a
            // mixture of copies does, as a later test shows.
            EXPECT_FALSE(journal.HasLostProgress());
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("generation")));
            // What was set aside stays, and is no obstacle to setting aside again.
        }
    }
    // Neither the mending nor the setting aside wrote through the link.
    EXPECT_EQ(Files::Read(outside), MakeSet(9).coins);
}

TEST_F(SaveJournalTest, WithTheManifestDamagedTheSetBeforeGoesOnWhole) {
    Commit(MakeSet(1));
    // Staged with the second set alone, so the first set does not name it.
    journal.Stage("Save/extra.sav", "{}");
    Commit(MakeSet(2));
    // The first line is right and the rest is not, so the text has to be refused for its body.
    Files::WriteAtomically(PathOf(SaveJournal::ManifestName), "ringshot-saves 1\ngarbled");
    // Damages the second set as well, so there is no whole newer set to keep.
    Files::WriteAtomically(PathOf("Save/coins.sav"), "{");
    EXPECT_EQ(Relaunch(), MakeSet(1));
    // A file that the set before did not name is no part of it.
    EXPECT_FALSE(fs::exists(PathOf("Save/extra.sav")));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("set before")));
}

TEST_F(SaveJournalTest, WithoutAWholePreviousSetEachDamagedFileGoesOnFromItsOwnCopy) {
    Commit(MakeSet(1));
    Commit(MakeSet(2));
    // With both the file and its earlier copy cut, neither the last set nor the one before can be
    // put together whole.
    Files::WriteAtomically(PathOf("Save/coins.sav"), "{");
    Files::WriteAtomically(PathOf("Save/coins.sav.previous"), "{");
    const Owned<SaveJournal> next = Make<SaveJournal>();
    EXPECT_EQ(next->GetFinding(), Finding::Damaged);
    // The road stays at generation 2 while the coins could not be kept, so the result is no set
    // that was ever committed, and the journal says so.
    EXPECT_TRUE(next->HasLostProgress());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("its own previous copy")));
    EXPECT_EQ(Files::Read(PathOf("Save/coins.sav.damaged")), "{");
    EXPECT_EQ(Files::Read(PathOf("Save/road.sav")), MakeSet(2).road);
}

TEST_F(SaveJournalTest, AWholeSetIsFoundSoAndFilesFromBeforeJournalsJoinIt) {
    Files::WriteAtomically(PathOf("preferences.json"), R"({"claimed": 4})");
    // There are preferences but no manifest yet, which is told apart from damage.
    EXPECT_EQ(Make<SaveJournal>()->GetFinding(), Finding::Unlisted);
    Commit(MakeSet(1));
    const Owned<SaveJournal> next = Make<SaveJournal>();
    EXPECT_EQ(next->GetFinding(), Finding::Whole);
    // A launch reads the same number from the manifest that the running journal has counted up to.
    EXPECT_EQ(next->GetGeneration(), journal.GetGeneration());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SaveJournalTest, AManifestSurvivesItsOwnTextAndRefusesAnyOther) {
    SaveJournal::Manifest manifest{.generation = 12};
    manifest.files["Save/coins.sav"] = SaveJournal::Describe("coins");
    manifest.files["preferences.json"] = SaveJournal::Describe("{}");
    const std::string text = SaveJournal::Format(manifest);
    std::string problem;
    const auto parsed = SaveJournal::Parse(text, problem);
    // Stops here on failure, because the next lines dereference the result.
    ASSERT_TRUE(parsed) << problem;
    EXPECT_EQ(parsed->generation, 12u);
    EXPECT_EQ(parsed->files, manifest.files);

    // With its checksum made right, so that only the line itself is judged.
    const auto withLine = [](const std::string& line) {
        const std::string body = "ringshot-saves 1\ngeneration 3\n" + line + "\n";
        std::uint64_t hash = 14695981039346656037ull;
        // Read as unsigned, since a byte of 0x80 or more in a signed char would spread its sign
        // over the upper bits of the hash. The multiplication wraps modulo 2 to the 64th, as
        // unsigned arithmetic does.
        for (const unsigned char c : body) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        // The sum covers everything before the end line and is written as 16 lowercase hex digits,
        // padded with zeros.
        return body + fmt::format("end {:016x}\n", hash);
    };
    // The first six spoil the text as a whole: empty, another header, far too long, no final
    // newline, text after the end, and a changed generation under the old sum. The others carry a
    // right sum and one bad line: a path that leaves the folder, a name the journal uses itself, a
    // size with a leading zero, a sign or too many digits, a malformed sum, or a file listed
    // twice.
    const std::vector<std::string> hostile{
        "",
        "ringshot-saves 2\n",
        std::string(100'000, 'x'),
        text.substr(0, text.size() - 1),
        text + "more\n",
        std::string{text}.replace(text.find("generation 12"), 13, "generation 13"),
        withLine("file 5 0000000000000000 ../../etc/passwd"),
        withLine("file 5 0000000000000000 /etc/passwd"),
        withLine("file 5 0000000000000000 Save/a.sav.next"),
        withLine("file 5 0000000000000000 Save/saves.journal"),
        withLine("file 05 0000000000000000 Save/a.sav"),
        withLine("file -5 0000000000000000 Save/a.sav"),
        withLine("file 5 00000000000000000 Save/a.sav"),
        withLine("file 5 000000000000000G Save/a.sav"),
        withLine("file 99999999999999999999999 0000000000000000 Save/a.sav"),
        withLine("file 5 0000000000000000 Save/a.sav \nfile 5 0000000000000000 Save/a.sav"),
        withLine("file 5 0000000000000000 Save/a.sav\nfile 6 0000000000000000 Save/a.sav"),
        withLine("file 5 0000000000000000 Save/a\x01.sav"),
        withLine("file 5 0000000000000000"),
        withLine("file 5 0000000000000000 device-id"),
        withLine("generation 4"),
    };
    // A good line through the same helper is accepted, so the refusals below come from the lines
    // and not from the sum.
    EXPECT_TRUE(SaveJournal::Parse(withLine("file 5 0000000000000000 Save/a.sav"), problem)) << problem;
    // The message is cut to 200 characters, as one of the texts is 100,000 long.
    for (const std::string& text : hostile)
        EXPECT_FALSE(SaveJournal::Parse(text, problem)) << text.substr(0, 200);
}

TEST_F(SaveJournalTest, ADamagedOrHostileJournalIsSetAsideAndTheOldSetStays) {
    Commit(MakeSet(1));
    for (const std::string& hostile :
         {std::string{"ringshot-saves 1\ngeneration 9\nfile 5 0000000000000000 ../../outside\nend 0\n"},
          std::string{"\xff\xfe junk"}, std::string(70'000, '\n'), std::string{}}) {
        // Put where an interrupted commit would have left its journal, so the next launch finds it
        // and has to decide whether to finish it.
        Files::WriteAtomically(PathOf(SaveJournal::JournalName), hostile);
        EXPECT_EQ(Relaunch(), MakeSet(1));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("journal")));
        // Moved away and not just ignored, or each later launch would meet it again.
        EXPECT_FALSE(fs::exists(PathOf(SaveJournal::JournalName)));
        EXPECT_TRUE(fs::exists(PathOf("Save/saves.journal.damaged")));
    }

    // One far too long to be read (it holds nothing, so it costs no room).
    Files::WriteAtomically(PathOf(SaveJournal::JournalName), "");
    // Resizing makes the file 1,073,741,824 bytes long without writing them. The warning names its
    // length, which shows that the size was what ruled it out.
    fs::resize_file(PathOf(SaveJournal::JournalName), std::uintmax_t{1} << 30);
    EXPECT_EQ(Relaunch(), MakeSet(1));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("bytes long")));

    // Well formed, but naming a file that is not there, or one whose new text is not what it says, however large:
    // it cannot be finished, so it is dropped.
    for (const bool hasNext : {false, true}) {
        // The format and the sum are right, so it passes parsing and fails when its file is looked
        // up.
        SaveJournal::Manifest journalOfNothing{.generation = 50};
        journalOfNothing.files["Save/coins.sav"] = SaveJournal::Describe("never written");
        Files::WriteAtomically(PathOf(SaveJournal::JournalName), SaveJournal::Format(journalOfNothing));
        if (hasNext) {
            // The journal describes a text of 13 bytes, while this file is 1 GB long.
            Files::WriteAtomically(PathOf("Save/coins.sav.next"), "");
            fs::resize_file(PathOf("Save/coins.sav.next"), std::uintmax_t{1} << 30);
        }
        EXPECT_EQ(Relaunch(), MakeSet(1));
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("the commit is dropped")));
        // Dropping the commit also clears away the new file that it would have moved into place.
        EXPECT_FALSE(fs::exists(PathOf("Save/coins.sav.next")));
    }
}

TEST_F(SaveJournalTest, InTheBackgroundAFailedCommitIsLoggedAndWrittenWithTheNext) {
    // From here on Commit may return before the files are written, so each look at the disk or the
    // log comes after a Wait.
    journal.WriteInBackground();
    Commit(MakeSet(1));
    journal.Wait();
    EXPECT_EQ(Relaunch(), MakeSet(1));

    journal.SetDisk(std::make_unique<ScriptedDisk>(GetDataFolder(), Fault::DiskFull, -1, "write Save/road.sav"));
    Commit(MakeSet(2));
    journal.Wait();
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("disk is full"), HasSubstr("road.sav"))));
    journal.SetDisk(std::make_unique<RealSaveDisk>());
    // Nothing is staged again: in the background the journal keeps what it could not write, and a
    // bare commit takes it along.
    journal.Commit();
    journal.Wait();
    EXPECT_EQ(Relaunch(), MakeSet(2));

    // A commit under way is waited for between frames, as a repeatable run needs.
    Commit(MakeSet(3));
    // Stands in for Wait here: the file is read straight afterwards, so the commit must have ended
    // by then.
    Runtime::Get().Settle();
    EXPECT_EQ(Files::Read(PathOf("Save/coins.sav")), MakeSet(3).coins);
}

/// The real disk, refusing every new file while it is full.
class FullDisk final : public SaveDisk {
public:
    // Atomic because the test clears it on its own thread while a background commit may be reading
    // it.
    std::atomic<bool> isFull = true;

    std::optional<std::string> Read(const fs::path& path) override { return _real.Read(path); }
    std::optional<std::uint64_t> GetSize(const fs::path& path) override { return _real.GetSize(path); }
    bool Exists(const fs::path& path) override { return _real.Exists(path); }
    void WriteNew(const fs::path& path, std::string_view content) override {
        // Just new files are refused. Renames, links and removals need no room for content and go
        // on to the real disk.
        if (isFull)
            throw FileError::Of("write", path, ENOSPC);
        _real.WriteNew(path, content);
    }
    void Rename(const fs::path& from, const fs::path& to) override { _real.Rename(from, to); }
    void Link(const fs::path& from, const fs::path& to) override { _real.Link(from, to); }
    void Remove(const fs::path& path) override { _real.Remove(path); }
    void SyncFolder(const fs::path& folder) override { _real.SyncFolder(folder); }
    std::vector<std::string> List(const fs::path& folder) override { return _real.List(folder); }

private:
    RealSaveDisk _real;
};

TEST_F(SaveJournalTest, OnAFullDiskTheChangesWaitInMemoryAndAreWrittenOnceThereIsRoom) {
    journal.WriteInBackground();
    // Takes down each call in order, so that a repeated notice would show as an extra entry.
    std::vector<bool> heard;
    journal.OnOutOfSpace.Subscribe(&journal, [&](bool isOutOfSpace) { heard.push_back(isOutOfSpace); });
    Commit(MakeSet(1));
    auto disk = std::make_unique<FullDisk>();
    // Refers into the disk that the journal is about to own, and holds until Relaunch puts another
    // in its place.
    std::atomic<bool>& isFull = disk->isFull;
    journal.SetDisk(std::move(disk));
    // Three commits fail in a row, yet one notice and one warning are expected, since the state
    // changes just once.
    for (int generation = 2; generation <= 4; ++generation) {
        Commit(MakeSet(generation));
        journal.Wait();
    }
    // Said once, and the disk still holds the last set that it had room for.
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(journal.IsOutOfSpace());
    EXPECT_EQ(Files::Read(PathOf("Save/coins.sav")), MakeSet(1).coins);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("disk is full")));

    isFull = false;
    journal.Commit(); // nothing new: only what was kept
    journal.Wait();
    EXPECT_THAT(heard, ElementsAre(true, false));
    // Sets 2 and 3 were overtaken in memory, so the first commit with room writes the newest one.
    EXPECT_EQ(Relaunch(), MakeSet(4));
}

TEST_F(SaveJournalTest, WhatAFailedCommitLeftToWriteBringsBackNoErasedSaveAndOutlivesARestart) {
    journal.WriteInBackground();
    // The erased round comes first; the other then starts from a folder without saves and commits
    // them afresh.
    for (const bool isErased : {true, false}) {
        Commit(MakeSet(1));
        journal.SetDisk(std::make_unique<ScriptedDisk>(GetDataFolder(), Fault::DiskFull, -1, "write Save/road.sav"));
        Commit(MakeSet(2));
        journal.SetDisk(std::make_unique<RealSaveDisk>());
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("disk is full"), HasSubstr("road.sav"))));
        if (isErased) {
            fs::remove_all(PathOf("Save"));
            // Makes the journal forget the two saves that it still had to write; otherwise the
            // commit below would bring the erased files back.
            journal.Reset();
        } else {
            // As the saves are loaded again after a restart: from what is on its way to the disk, as the preferences.
            EXPECT_EQ(FileReadWriter{"coins"}.TryLoad(ReadWriter::Copy::Latest), MakeSet(2).coins);
            EXPECT_EQ(FileReadWriter{"road"}.TryLoad(ReadWriter::Copy::Latest), MakeSet(2).road);
        }
        journal.Commit();
        journal.Wait();
        // After erasing, both saves are absent, but the claimed number survives, because the
        // preferences were not erased.
        EXPECT_EQ(Relaunch(), isErased ? Set{.claimed = 2} : MakeSet(2));
    }
}

TEST_F(SaveJournalTest, NothingIsWrittenWhenNothingChanged) {
    Commit(MakeSet(1));
    auto disk = std::make_unique<ScriptedDisk>(GetDataFolder());
    const auto& steps = disk->steps;
    journal.SetDisk(std::move(disk));
    journal.Commit();
    // Stages the same texts and sets the same number, so there is work in memory but no difference
    // from the disk.
    Commit(MakeSet(1));
    System<Preferences>().Flush();
    EXPECT_THAT(steps, IsEmpty());

    System<Preferences>().SetInt("other", 1);
    System<Preferences>().Flush();
    EXPECT_THAT(steps, Contains("rename preferences.json.next"));
    // A commit writes the files that changed and leaves the others in place, even though the
    // manifest covers them all.
    EXPECT_THAT(steps, Not(Contains("rename Save/coins.sav.next")));
}

} // namespace
