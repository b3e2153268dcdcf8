/*
 * Checks saves from their JSON text up to their recovery after damage. A sample save raises its
 * change event, the manager collects changed saves every five real seconds or on demand, and the
 * journal commits them together with the preferences. Most checks read the file itself, because
 * the object in memory would hide a write that did not happen. Load stands for a launch after a
 * crash, so it replaces the manager without letting it write.
 */
#include "../CoreTest.h"
#include "ScriptedDisk.h"
#include "core/save/FileReadWriter.h"
#include "core/save/PlayerPrefReadWriter.h"
#include "core/save/SaveDisk.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveUtils.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"

namespace {

namespace fs = std::filesystem;

enum class Hand { Left, Right };

struct SampleObject {
    int Level = 1;
    float Power = 100;
    std::uint64_t Seed = 0;
    std::optional<std::string> Nothing;
    // Holds an empty text where the member above holds none: they are written as "" and null, and
    // must stay apart when read.
    std::optional<std::string> Empty = "";
    Hand Grip = Hand::Right;
    std::vector<int> Slots{1, 2, 3};
    OrderedMap<std::string, float> Stats;

    // The order here is the order of the members in the file, which the format test compares
    // character by character.
    DESCRIBE(SampleObject, (), Level, Power, Seed, Nothing, Empty, Grip, Slots, Stats)
};

struct SampleSave : Savable<SampleObject> {
    using Savable::_save;

    void SetLevel(int level) {
        // The value is set before the event is raised, so that a listener finds the new level.
        _save.Level = level;
        OnChanged.Raise();
    }
};

struct SaveTest : CoreTest {
    // Does not own the manager, which lives on its scene node; Load destroys that node to get rid
    // of it.
    Ref<SaveManager> manager;
    Owned<SampleSave> save;
    const fs::path path = GetDataFolder() / "Save/sample.sav";

    /// As at a launch after a crash: the old manager gets no chance to write.
    bool Load() {
        if (manager) {
            // Destroying the node writes pending changes while this is on, which a crash would not
            // do.
            manager->autoSave = false;
            manager->GetNode().DestroyNow();
        }
        manager = Node::Create("Saves")->AddComponent<SaveManager>();
        // A fresh object with its defaults, so nothing from the earlier run can pass for loaded
        // data.
        save = Make<SampleSave>();
        return manager->TryLoad(save, "sample");
    }

    void Store(int level) {
        save->SetLevel(level);
        manager->Save();
    }

    /// 0 without a file.
    int ReadStoredLevel(const std::string& saveId = "sample") const {
        const auto text = Files::Read(GetDataFolder() / "Save" / (saveId + ".sav"));
        // The default level is 1, so 0 cannot be mistaken for a save that was written with its
        // defaults.
        return text ? Deserialize<SampleObject>(*text).Level : 0;
    }
};

TEST_F(SaveTest, TheFileHasExactlyThisFormat) {
    EXPECT_FALSE(Load());
    // The largest 64-bit number, 18446744073709551615, which a double cannot hold exactly. It
    // would come out changed if it passed through one.
    save->_save.Seed = std::numeric_limits<std::uint64_t>::max();
    // The stats are added out of alphabetical order, and the file must keep them as added. The
    // float 0.1 must be written as 0.1, without the digits a double would show.
    save->_save.Stats = {{"speed", 0.1f}, {"attack", 3}};
    Store(2);
    const std::string expected = R"({"Level":2,"Power":100.0,"Seed":18446744073709551615,"Nothing":null,"Empty":"",)"
                                 R"("Grip":1,"Slots":[1,2,3],"Stats":{"speed":0.1,"attack":3.0}})";
    EXPECT_EQ(Files::Read(path), expected);

    EXPECT_TRUE(Load());
    EXPECT_EQ(save->GetRawSave(), expected);
}

TEST_F(SaveTest, MissingMembersKeepTheirDefaultsAndListsAreReplaced) {
    // Level comes last here and one member is unknown, so neither the order nor an extra name may
    // stop the reading. The stored list takes the place of the default 1, 2, 3 and is not added to
    // it.
    Files::WriteAtomically(path, R"({"Slots":[9],"FromTheFuture":true,"Level":4})");
    EXPECT_TRUE(Load());
    EXPECT_EQ(save->_save.Level, 4);
    EXPECT_EQ(save->_save.Power, 100);
    EXPECT_THAT(save->_save.Slots, ElementsAre(9));
}

TEST_F(SaveTest, ChangesAreWrittenEveryFiveRealSeconds) {
    Load();
    // Stops game time, so a timer that ran on it would not write at all.
    Time::SetTimeScale(0);
    Step();
    EXPECT_EQ(ReadStoredLevel(), 0);

    save->SetLevel(2);
    // 4.9 seconds stay below the interval, and 0.2 more make 5.1, just past it.
    RunFor(4.9);
    EXPECT_EQ(ReadStoredLevel(), 0);
    RunFor(0.2);
    EXPECT_EQ(ReadStoredLevel(), 2);

    // With the file gone, any write in the next six seconds would show as a new file.
    fs::remove(path);
    RunFor(6);
    EXPECT_EQ(ReadStoredLevel(), 0) << "an unchanged save was written";
}

TEST_F(SaveTest, PausingQuittingAndEndingWriteUnlessAutoSaveIsOff) {
    const std::vector<std::function<void()>> endings{[] { Application::Get().SetPaused(true); },
                                                     [] { Application::Get().OnQuit.Raise(); },
                                                     [&] { manager->GetNode().DestroyNow(); }};
    int level = 1;
    for (const auto& end : endings) {
        for (const bool autoSave : {true, false}) {
            // Resumes first, so that pausing is a real change in each round.
            Application::Get().SetPaused(false);
            Load();
            manager->autoSave = autoSave;
            // A new level each time, so a file left by an earlier round cannot pass for one
            // written now.
            save->SetLevel(++level);
            System<Preferences>().SetInt("level", level);
            end();
            EXPECT_EQ(ReadStoredLevel() == level, autoSave) << level;
            if (autoSave)
                EXPECT_EQ(Make<Preferences>()->GetInt("level"), level);
        }
    }
}

TEST_F(SaveTest, AChangeInTheBackgroundIsWrittenAtOnceAndWhole) {
    Load();
    const auto purse = Make<SampleSave>();
    manager->TryLoad(purse, "purse");
    // As a reward that is granted at the last moment, so that its coins can land on screen first.
    bool isCoinPending = false;
    manager->OnBeforeWrite.Subscribe(purse, [&] {
        // The exchange clears the flag as it reads it, so the reward is granted once even if the
        // event comes again.
        if (std::exchange(isCoinPending, false))
            purse->SetLevel(7);
    });

    // Paused before the change, so the writing is set off by the change itself and not by the
    // pause.
    Application::Get().SetPaused(true);
    isCoinPending = true;
    save->SetLevel(5);
    EXPECT_EQ(ReadStoredLevel(), 5);
    // The purse changed while the write was being prepared and still had to be part of it.
    EXPECT_EQ(ReadStoredLevel("purse"), 7);
}

TEST_F(SaveTest, AFailedWriteLeavesTheWholeOldSaveAndIsTriedAgain) {
    using enum Testing::ScriptedDisk::Fault;
    Load();
    int level = 2;
    Store(level);
    // All of these strike up to and including the rename that decides the commit, so the old file
    // must stay whole in each case.
    const std::vector<std::pair<Testing::ScriptedDisk::Fault, std::string>> faults{
        {Fail, "create Save/sample.sav"},
        {Fail, "write Save/sample.sav"},
        {DiskFull, "write Save/sample.sav"},
        {Fail, "sync Save/sample.sav"},
        {Fail, "rename Save/saves.journal.tmp"}};
    for (const auto& [fault, step] : faults) {
        System<SaveJournal>().SetDisk(std::make_unique<Testing::ScriptedDisk>(GetDataFolder(), fault, -1, step));
        save->SetLevel(level + 1);
        // Just past the five-second interval, so one attempt is made and it meets the fault.
        RunFor(5.1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(step))) << step;
        EXPECT_EQ(ReadStoredLevel(), level) << step;
        RunFor(5.1);
        // The same disk is still in place, but its fault strikes once, so the next interval
        // succeeds. In the first round the file stays at 2 and then goes to 3.
        EXPECT_EQ(ReadStoredLevel(), ++level) << step;
    }
}

TEST_F(SaveTest, ACommitThatFailsOnceDecidedIsFinishedByTheNext) {
    Load();
    Store(2);
    // This rename comes after the journal has decided, so the commit counts although the file is
    // still the old one.
    System<SaveJournal>().SetDisk(std::make_unique<Testing::ScriptedDisk>(
        GetDataFolder(), Testing::ScriptedDisk::Fault::Fail, -1, "rename Save/sample.sav.next"));
    save->SetLevel(3);
    RunFor(5.1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sample.sav")));
    EXPECT_EQ(ReadStoredLevel(), 2);
    RunFor(5.1);
    EXPECT_EQ(ReadStoredLevel(), 3);
    // The files and the manifest agree again, so the second attempt finished the first and did not
    // start beside it.
    EXPECT_THAT(System<SaveJournal>().FindMismatches(), IsEmpty());
}

TEST_F(SaveTest, AClaimInThePreferencesAndItsCoinsInASaveLandTogetherAtAnyKill) {
    Load();
    int level = 1;
    // Has no fixed end: each round kills the commit one step later, until the kill lies past its
    // last step.
    for (int step = 0;; ++step) {
        Store(++level);
        System<Preferences>().SetInt("claimed", level);
        // Takes the flag to the disk as well, so that both halves start from the same level.
        manager->Save();
        auto disk = std::make_unique<Testing::ScriptedDisk>(GetDataFolder(), Testing::ScriptedDisk::Fault::Kill, step);
        const Testing::ScriptedDisk& scripted = *disk;
        System<SaveJournal>().SetDisk(std::move(disk));
        // A claim: its flag in the preferences, its coins in a save.
        save->SetLevel(level + 1);
        System<Preferences>().SetInt("claimed", level + 1);
        try {
            manager->Save();
        } catch (const Testing::Killed&) {
        }
        // Nothing was killed, so all the steps have been tried.
        if (!scripted.HasFailed())
            break;
        SCOPED_TRACE(scripted.steps.back());
        // Mends the disk, so it comes before the preferences and the save are read.
        const Owned<SaveJournal> relaunched = Make<SaveJournal>();
        const int claimed = Make<Preferences>()->GetInt("claimed");
        EXPECT_TRUE(claimed == level || claimed == level + 1) << claimed;
        // Either level is right, but both places must show the same one: coins without the flag
        // could be claimed twice, and the flag without the coins would lose them.
        EXPECT_EQ(ReadStoredLevel(), claimed);
        TakeWarnings();
        System<SaveJournal>().SetDisk(std::make_unique<RealSaveDisk>());
        System<SaveJournal>().Recover();
        // Keeps the next round's levels new: 2 and 3 are followed by 4 and 5.
        ++level;
    }
    // After k kills the level is 2k + 2, so going over 20 takes at least ten of them.
    EXPECT_GT(level, 20) << "a commit of a save and the preferences has more steps than that";
}

TEST_F(SaveTest, AFlushOfThePreferencesTakesTheChangedSavesAlong) {
    Load();
    save->SetLevel(4);
    System<Preferences>().SetInt("claimed", 4);
    // The manager is not asked to save here; flushing the preferences alone must bring its changed
    // save into the commit.
    System<Preferences>().Flush();
    EXPECT_EQ(ReadStoredLevel(), 4);
    EXPECT_EQ(Make<Preferences>()->GetInt("claimed"), 4);
}

TEST_F(SaveTest, NothingIsWrittenWhenNothingChanged) {
    Load();
    Store(2);
    auto disk = std::make_unique<Testing::ScriptedDisk>(GetDataFolder());
    const auto& steps = disk->steps;
    System<SaveJournal>().SetDisk(std::move(disk));
    // Long enough for several autosave intervals to pass.
    RunFor(30);
    manager->Save();
    manager->Flush();
    System<Preferences>().Flush();
    EXPECT_THAT(steps, IsEmpty());

    // A change that is undone before the commit writes nothing either.
    save->SetLevel(5);
    // Both calls report a change, so the text has to be compared with the stored one to see that
    // nothing is left to write.
    save->SetLevel(2);
    manager->Save();
    EXPECT_THAT(steps, IsEmpty());

    save->SetLevel(3);
    manager->Save();
    EXPECT_THAT(steps, Contains("rename Save/sample.sav.next"));
}

TEST_F(SaveTest, ADamagedFileIsSetAsideForThePreviousOneOrTheDefaults) {
    for (const std::string& damaged :
         {std::string{R"({"Level":9,"Pow)"}, std::string{}, std::string{"\xff\x01 junk"},
          std::string{R"({"Level":9,"Slots":"none"})"}, std::string{"null"}, std::string(100'000, '[')}) {
        // Each text starts from an empty folder, so there is no earlier copy to fall back on at
        // first.
        SaveUtils::ClearSaveOnDisk();
        Files::WriteAtomically(path, damaged);
        EXPECT_FALSE(Load());
        // Two of the texts begin with a level of 9 and go wrong later, so a half-read save would
        // show here.
        EXPECT_EQ(save->GetRawSave(), Serialize(SampleObject{}));
        EXPECT_EQ(Files::Read(path.string() + ".damaged"), damaged);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("its defaults")));

        // Leaves 3 in place and 2 as the set before, which is what the next load must go back to.
        Store(2);
        Store(3);
        Files::WriteAtomically(path, damaged);
        // The file matches its manifest, but cannot be read: the whole set goes back.
        EXPECT_TRUE(Load());
        EXPECT_EQ(save->_save.Level, 2);
        EXPECT_EQ(ReadStoredLevel(), 2);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("previous set")));
    }

    Files::WriteAtomically(path, "{");
    Files::WriteAtomically(Files::GetPreviousPath(path), "{");
    EXPECT_FALSE(Load());
    EXPECT_EQ(save->GetRawSave(), Serialize(SampleObject{}));
    // The earlier copy was cut too, and it must not stay to be tried again.
    EXPECT_FALSE(fs::exists(Files::GetPreviousPath(path)));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("its defaults")));
}

TEST_F(SaveTest, ASaveThatCannotBeReadSendsBackThoseReadBeforeItAndThePreferences) {
    Load();
    const Owned<SampleSave> other = Make<SampleSave>();
    manager->TryLoad(other, "other");
    other->SetLevel(3);
    save->SetLevel(3);
    System<Preferences>().SetInt("claimed", 3);
    manager->Save();
    // A commit whole as far as the manifest can tell, but whose "sample" is not a save of its kind.
    SaveJournal& journal = System<SaveJournal>();
    // Well-formed JSON with a text where a number belongs, so the trouble shows when the save is
    // read into its object.
    const std::string foreign = R"({"Level":"four"})";
    // Staged past the manager, which would write just what its own objects hold.
    journal.Stage("Save/other.sav", R"({"Level":4})");
    journal.Stage("Save/sample.sav", foreign);
    System<Preferences>().SetInt("claimed", 4);
    journal.Commit();
    // The manifest describes these very texts, so the journal finds nothing to mend yet.
    journal.Recover();

    // "other" is read first, then "sample" fails, and both go back, with the preferences.
    manager->autoSave = false;
    manager->GetNode().DestroyNow();
    manager = Node::Create("Saves")->AddComponent<SaveManager>();
    const Owned<SampleSave> otherAgain = Make<SampleSave>();
    EXPECT_TRUE(manager->TryLoad(otherAgain, "other"));
    // Loaded from the newest set, before anything has shown that set to be unreadable.
    EXPECT_EQ(otherAgain->_save.Level, 4);
    save = Make<SampleSave>();
    EXPECT_TRUE(manager->TryLoad(save, "sample"));
    EXPECT_EQ(save->_save.Level, 3);
    // The object handed out earlier is brought back in place, so its holder does not go on with a
    // level from the dropped set.
    EXPECT_EQ(otherAgain->_save.Level, 3);
    EXPECT_EQ(System<Preferences>().GetInt("claimed"), 3);
    EXPECT_EQ(ReadStoredLevel("other"), 3);
    EXPECT_EQ(Files::Read(path.string() + ".damaged"), foreign);
    EXPECT_THAT(journal.FindMismatches(), IsEmpty());
    EXPECT_FALSE(journal.HasLostProgress());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("previous set")));
}

TEST_F(SaveTest, AMissingFileIsRecoveredButAClearedOneIsNot) {
    Load();
    Store(2);
    Store(3);
    fs::remove(path);
    EXPECT_TRUE(Load());
    // Level 3 went with the file, and the copy kept from the commit before holds 2.
    EXPECT_EQ(ReadStoredLevel(), 2);

    // Has to clear the earlier copies and the manifest's claim on them too, or the next load would
    // bring the save back as a missing file.
    manager->ClearAll();
    EXPECT_FALSE(Load());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SaveTest, ASaveCanLiveInThePreferences) {
    Load();
    const auto first = Make<SampleSave>();
    // A reader and writer are passed in place of a name, so this save is kept under a key in the
    // preferences. Nothing is stored there yet, hence false.
    EXPECT_FALSE(manager->TryLoad(first, std::make_unique<PlayerPrefReadWriter>("key")));
    first->SetLevel(6);
    manager->Save();

    const auto second = Make<SampleSave>();
    // A second object on the same key reads what the first one stored.
    EXPECT_TRUE(manager->TryLoad(second, std::make_unique<PlayerPrefReadWriter>("key")));
    EXPECT_EQ(second->_save.Level, 6);
}

} // namespace
