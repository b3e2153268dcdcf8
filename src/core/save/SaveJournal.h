#pragma once

#include "core/Prelude.h"
#include "core/save/SaveDisk.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Core {

/// The files that hold the player's progress, the saves in `Save/` and the preferences, change together, in commits;
/// `System<SaveJournal>()`. A commit writes each changed file beside its old one as `<file>.next`, then the journal
/// `Save/saves.journal`, which names every file of the new set with its size and checksum: from then on the commit is
/// decided. It then puts each file in place, the old one staying as `<file>.previous`, and ends by making the journal
/// the manifest, `Save/saves.manifest` (the one before stays as `saves.manifest.previous`). A launch finishes a commit
/// whose journal it finds and drops one that had not got that far, before anything is read; a file that does not match
/// the manifest sends the whole set back to the previous one.
///
/// Paths are relative to the data folder, such as "Save/PlayerSave.sav".
class SaveJournal : public Object {
public:
    /// What the launch found on the disk.
    enum class Finding {
        /// No manifest: a first launch, or saves from before there were commits.
        Unlisted,
        /// One commit's set, whole.
        Whole,
        /// A commit cut short after its journal, now finished.
        Finished,
        /// A commit cut short before its journal, now dropped.
        Dropped,
        /// A file of the set was damaged, and the whole previous set is back.
        PreviousSet,
        /// A file was damaged and the previous set was not whole either: each file goes on from its own previous copy.
        Damaged,
    };

    struct Entry {
        std::uint64_t size = 0;
        std::uint64_t checksum = 0;
        bool operator==(const Entry&) const = default;
    };
    /// What the manifest and the journal hold.
    struct Manifest {
        std::uint64_t generation = 0;
        std::map<std::string, Entry, std::less<>> files;
    };

    static constexpr std::string_view JournalName = "Save/saves.journal";
    static constexpr std::string_view ManifestName = "Save/saves.manifest";
    static constexpr std::string_view PreferencesName = "preferences.json";

    /// Raised at the start of each commit: whoever has changes stages them now.
    Event<> OnGather;
    /// Raised at the end of each commit that had something to write: true once it is decided.
    Event<bool> OnCommitted;
    /// Raised with true when a commit fails for lack of room, once until one is written again, which raises false.
    /// What it held stays in memory, to be written with the next.
    Event<bool> OnOutOfSpace;
    /// Raised when some progress could not be read, and no whole set held it.
    Event<> OnProgressLost;

    /// Every `Flush` of the preference store becomes a commit, and every commit takes the store's changes. Make the
    /// journal before the preferences, so that it ends after them.
    void AttachPreferences();

    /// Adds a file's new text to the commit under way, or to the next one. Throws `Engine::FileError` for a name that
    /// a manifest cannot hold: one with a space, one that ends as the journal's own files do, or one outside `Save/`
    /// but for the preferences.
    void Stage(std::string file, std::string content);
    /// Writes what is staged and the changes of the preferences as one, and nothing if nothing changed. Throws
    /// `Engine::FileError`: the disk then has the old set, unless the commit was decided, and the next commit or launch
    /// finishes it. A commit asked for during a commit is part of it.
    void Commit();
    bool IsCommitting() const { return _isCommitting; }
    /// From now on the disk's part of each commit runs on a thread of its own, so that no frame waits for the disk;
    /// a commit that fails there is logged and staged again. Tests leave it on the main thread.
    void WriteInBackground();
    /// Until the disk has done the commit under way.
    void Wait();

    /// A file read outside a commit joins the set, if it is not in it yet.
    void Track(const std::string& file, std::string_view content);
    /// What failed commits left to write for the file, as on a full disk: it is written with the next commit, so a
    /// save read again (after a restart, say) goes on from it rather than from the disk, as the preferences do.
    std::optional<std::string> FindUnwritten(std::string_view file);
    /// The file is about to be cleared or set aside: the manifest stops naming it.
    void Forget(const std::string& file);
    /// After the saves' folder was deleted: only the preferences are left in the set, and left to write.
    void Reset();

    /// Runs what a launch runs, on the disk as it is now. `OnMade` does it first of all.
    void Recover();
    Finding GetFinding() const { return _finding; }
    /// A save of the set that the disk holds could not be read: the whole set goes back to the previous commit, and
    /// the disk with it. False when there is no whole previous set; the save then goes on alone.
    bool SendBack(const std::string& file);
    /// Some progress could not be read at this launch, and no whole set held it: the player is told.
    bool HasLostProgress() const { return _hasLostProgress; }
    void NoteLostProgress();
    /// Since the last commit failed for lack of room, and until one is written.
    bool IsOutOfSpace() const { return _isOutOfSpace; }
    std::uint64_t GetGeneration() const { return _set.generation; }
    /// The files of the manifest whose content on the disk is not what it says, with a reason each; and a journal, if
    /// one is left. Empty when the disk holds exactly one commit's set.
    std::vector<std::string> FindMismatches();

    /// For tests and the playtest driver, which fail or watch the steps.
    void SetDisk(std::unique_ptr<SaveDisk> disk) {
        Wait();
        _disk = std::move(disk);
    }
    SaveDisk& GetDisk() {
        Wait();
        return *_disk;
    }

    /// The text of a manifest, and back; `Parse` gives nothing for anything but a whole, well-formed one.
    static std::string Format(const Manifest& manifest);
    static std::optional<Manifest> Parse(std::string_view text, std::string& problem);
    static Entry Describe(std::string_view content);

protected:
    void OnMade() override;
    void OnExpire() override;

private:
    /// What a commit hands to the disk.
    struct Job {
        std::vector<std::pair<std::string, std::string>> files;
        /// What the set held for each of those files before, if anything.
        std::vector<std::pair<std::string, std::optional<Entry>>> before;
        Manifest next;
    };
    struct Outcome {
        bool isDecided = false;
        bool isOutOfSpace = false;
        /// Empty when all went well.
        std::string error;
    };

    Outcome Write(Job& job);
    void NoteRoom(const Outcome& outcome);
    void Undo(Job& job);
    std::filesystem::path GetPath(std::string_view file) const;
    std::optional<Manifest> ReadManifest(std::string_view file, std::string_view what);
    /// What a file holds; nothing when it is missing or cannot be read.
    std::optional<Entry> Inspect(const std::filesystem::path& path);
    /// Reads the file only if its size is right, so that a huge one costs nothing.
    bool Holds(const std::filesystem::path& path, const Entry& entry) {
        return _disk->GetSize(path) == entry.size && Inspect(path) == entry;
    }
    bool CanRollForward(const Manifest& journal);
    void RollForward(const Manifest& journal);
    void EndJournal();
    void KeepPreviousCopies(const Job& job);
    bool CanRestore(const Manifest& set);
    void Restore(const Manifest& from, const Manifest& to);
    void SetAside(const std::filesystem::path& path);
    void PutBack(const std::filesystem::path& path);
    void RecoverWithoutManifest(const Manifest& previous);
    void GoOnFileByFile(const std::vector<std::string>& damaged);
    void WriteManifest(const Manifest& manifest);
    void DropLeftovers(bool& found);
    /// The folders of those files; that of the journal and manifest too only `withJournals`, as whoever writes
    /// those syncs it after them.
    void SyncFolders(const std::vector<std::string>& files, bool withJournals);
    void FinishUnfinished();

    std::unique_ptr<SaveDisk> _disk = std::make_unique<RealSaveDisk>();
    std::filesystem::path _root;
    Manifest _set;
    /// The set before, as long as it is the one that the disk's previous copies hold: from the launch to the first
    /// change.
    std::optional<Manifest> _previousSet;
    std::map<std::string, std::string, std::less<>> _staged;
    /// The files of a decided commit that are not all in place yet.
    std::vector<std::string> _unfinished;
    /// The files whose previous copy is known to hold what the set says of them.
    std::set<std::string, std::less<>> _mirrored;
    /// While a decided commit's journal is on the disk.
    bool _hasJournal = false;
    Finding _finding = Finding::Unlisted;
    bool _isCommitting = false;
    bool _hasLostProgress = false;
    bool _isOutOfSpace = false;
    bool _hasPreferences = false;
    bool _writesInBackground = false;
    /// The commit that the disk is doing, in the background; it keeps its job alive.
    std::future<Outcome> _job;
    std::shared_ptr<Job> _jobInFlight;
};

} // namespace Core
