#include "core/save/SaveJournal.h"

#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>
#include <system_error>

namespace Core {
namespace {

namespace fs = std::filesystem;

using Engine::FileError;

constexpr std::string_view Header = "ringshot-saves 1\n";
constexpr std::string_view SaveFolder = "Save";
/// A journal or manifest longer than this is not one of ours.
constexpr std::size_t MaxManifestSize = 64 * 1024;
constexpr std::size_t MaxFiles = 256;
constexpr std::size_t MaxNameLength = 200;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

fs::path Next(const fs::path& path) {
    return WithSuffix(path, ".next");
}

fs::path Previous(const fs::path& path) {
    return Engine::Files::GetPreviousPath(path);
}

fs::path Damaged(const fs::path& path) {
    return WithSuffix(path, ".damaged");
}

/// FNV-1a: enough to tell a torn or damaged file from a whole one, which is all that is asked of it.
std::uint64_t Checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IsReservedName(std::string_view name) {
    for (const std::string_view suffix : {".next", ".previous", ".damaged", ".tmp", ".journal", ".manifest"}) {
        if (name.ends_with(suffix))
            return true;
    }
    return false;
}

/// The preferences, or a file in the saves' folder: a manifest names nothing else of the data folder.
bool IsValidName(std::string_view name) {
    const bool isOurs = name == SaveJournal::PreferencesName || name.starts_with("Save/");
    return isOurs && name.size() <= MaxNameLength && Engine::Files::IsSafeRelativePath(name) &&
           name.find(' ') == std::string_view::npos && !IsReservedName(name);
}

/// Strictly decimal without leading zeros, or exactly sixteen lowercase hexadecimal digits.
std::optional<std::uint64_t> ReadNumber(std::string_view text, int base) {
    const bool isWellFormed = base == 16 ? text.size() == 16 && text.find_first_not_of("0123456789abcdef") == text.npos
                                         : !text.empty() && text.size() <= 20 &&
                                               text.find_first_not_of("0123456789") == text.npos &&
                                               (text.size() == 1 || text[0] != '0');
    if (!isWellFormed)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Splits off the next line, without its end; nothing when no line end is left.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
        if (line.empty())
            words.emplace_back(); // A trailing space makes an empty word, which nothing accepts.
    }
    return words;
}

} // namespace

std::string SaveJournal::Format(const Manifest& manifest) {
    std::string text{Header};
    text += fmt::format("generation {}\n", manifest.generation);
    for (const auto& [file, entry] : manifest.files)
        text += fmt::format("file {} {:016x} {}\n", entry.size, entry.checksum, file);
    text += fmt::format("end {:016x}\n", Checksum(text));
    return text;
}

std::optional<SaveJournal::Manifest> SaveJournal::Parse(std::string_view text, std::string& problem) {
    const auto refuse = [&](std::string reason) {
        problem = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > MaxManifestSize)
        return refuse(fmt::format("it is {} bytes long", text.size()));
    const std::string_view whole = text;
    if (!text.starts_with(Header))
        return refuse("it does not begin as one");
    text.remove_prefix(Header.size());

    Manifest manifest;
    const auto generationLine = TakeLine(text);
    const auto generationWords = generationLine ? SplitWords(*generationLine) : std::vector<std::string_view>{};
    const auto generation = generationWords.size() == 2 && generationWords[0] == "generation"
                                ? ReadNumber(generationWords[1], 10)
                                : std::nullopt;
    if (!generation)
        return refuse("its generation is missing");
    manifest.generation = *generation;

    for (;;) {
        const std::size_t lineStart = whole.size() - text.size();
        const auto line = TakeLine(text);
        if (!line)
            return refuse("it stops short");
        const std::vector<std::string_view> words = SplitWords(*line);
        if (words.size() == 2 && words[0] == "end") {
            const auto checksum = ReadNumber(words[1], 16);
            if (!checksum || *checksum != Checksum(whole.substr(0, lineStart)))
                return refuse("its checksum does not match");
            if (!text.empty())
                return refuse("something follows its end");
            return manifest;
        }
        if (words.size() != 4 || words[0] != "file")
            return refuse(fmt::format("line {} is not a file's", manifest.files.size() + 3));
        const auto size = ReadNumber(words[1], 10);
        const auto checksum = ReadNumber(words[2], 16);
        if (!size || !checksum || !IsValidName(words[3]))
            return refuse(fmt::format("line {} is not a file's", manifest.files.size() + 3));
        if (manifest.files.size() == MaxFiles)
            return refuse("it names too many files");
        if (!manifest.files.emplace(std::string{words[3]}, Entry{*size, *checksum}).second)
            return refuse(fmt::format("it names {} twice", words[3]));
    }
}

SaveJournal::Entry SaveJournal::Describe(std::string_view content) {
    return {content.size(), Checksum(content)};
}

void SaveJournal::OnMade() {
    _root = Engine::Application::Get().DataFolder;
    if (!_root.empty())
        RunGuarded([this] { Recover(); });
}

void SaveJournal::AttachPreferences() {
    if (std::exchange(_hasPreferences, true))
        return;
    Engine::Preferences& preferences = Engine::System<Engine::Preferences>();
    preferences.SetCommitter(this, [this] {
        try {
            Commit();
            // In the background the system may end the program without a word.
            if (Engine::Application::Get().IsPaused())
                Wait();
            return true;
        } catch (const std::exception& error) {
            Log::Error("The preferences were not saved: {}", error.what());
            return false;
        }
    });
    if (!_set.files.contains(PreferencesName) && !_root.empty()) {
        RunGuarded([&] {
            if (const auto text = _disk->Read(GetPath(PreferencesName)))
                Track(std::string{PreferencesName}, *text);
        });
    }
}

void SaveJournal::Stage(std::string file, std::string content) {
    // The manifest could not be read back with it.
    if (!IsValidName(file))
        throw FileError(fmt::format("cannot commit a file named \"{}\"", file));
    _staged.insert_or_assign(std::move(file), std::move(content));
}

void SaveJournal::Commit() {
    if (_isCommitting)
        return;
    _isCommitting = true;
    const ScopeExit done{[this] {
        _isCommitting = false;
        _staged.clear();
    }};
    // The commit before is done first: the disk is then ours, and what it failed to write is staged again.
    Wait();
    bool isDecided = false;
    bool hasChanges = false;
    try {
        OnGather.Raise();
        bool tookPreferences = false;
        if (_hasPreferences) {
            if (auto text = Engine::System<Engine::Preferences>().GetUnwrittenText()) {
                Stage(std::string{PreferencesName}, std::move(*text));
                tookPreferences = true;
            }
        }
        // The autosave comes by every few seconds, mostly to find nothing: that costs no copy of the set.
        if (_staged.empty() && !_hasJournal)
            return;
        const auto job = std::make_shared<Job>();
        job->next = _set;
        for (auto& [file, content] : _staged) {
            const Entry entry = Describe(content);
            const auto known = _set.files.find(file);
            if (known == _set.files.end() || known->second != entry) {
                job->before.emplace_back(file, known == _set.files.end() ? std::nullopt : std::optional{known->second});
                job->next.files.insert_or_assign(file, entry);
                job->files.emplace_back(file, std::move(content));
            }
        }
        hasChanges = !job->files.empty();
        // A decided commit that could not be finished goes first, even when nothing else has changed.
        if (!hasChanges && !_hasJournal) {
            if (tookPreferences)
                Engine::System<Engine::Preferences>().MarkWritten();
            return;
        }
        if (hasChanges) {
            ++job->next.generation;
            _previousSet = _set;
        }
        _set = job->next;
        if (_writesInBackground) {
            try {
                _job = std::async(std::launch::async, [this, job] { return Write(*job); });
                _jobInFlight = job;
            } catch (const std::system_error& error) {
                Log::Warning("The saves are written without a thread of their own this time: {}", error.what());
            }
        }
        if (_job.valid()) {
            // As far as the saves' owners can tell it is done: should it fail, the journal stages it again.
            if (tookPreferences)
                Engine::System<Engine::Preferences>().MarkWritten();
            isDecided = true;
        } else {
            const Outcome outcome = Write(*job);
            NoteRoom(outcome);
            isDecided = outcome.isDecided;
            if (isDecided && tookPreferences)
                Engine::System<Engine::Preferences>().MarkWritten();
            if (!outcome.error.empty()) {
                if (!isDecided)
                    Undo(*job);
                throw FileError(outcome.error);
            }
        }
    } catch (...) {
        if (hasChanges)
            OnCommitted.Raise(isDecided);
        throw;
    }
    if (hasChanges)
        OnCommitted.Raise(true);
}

/// The disk's part of a commit, which touches nothing but the disk, `_hasJournal` and `_unfinished`.
SaveJournal::Outcome SaveJournal::Write(Job& job) {
    Outcome outcome;
    const fs::path journal = GetPath(JournalName);
    const fs::path temporary = WithSuffix(journal, ".tmp");
    try {
        if (_hasJournal)
            FinishUnfinished();
        if (job.files.empty())
            return outcome;
        std::vector<std::string> files;
        for (const auto& [file, content] : job.files)
            files.push_back(file);
        try {
            for (const auto& [file, content] : job.files)
                _disk->WriteNew(Next(GetPath(file)), content);
            // The new files must outlast a power cut once the journal does; its own folder is synced just after it.
            SyncFolders(files, false);
            _disk->WriteNew(temporary, Format(job.next));
            _disk->Rename(temporary, journal);
        } catch (const std::exception&) {
            // What was written is of no use now; should it stay, the next launch drops it.
            const auto remove = [this](const fs::path& path) {
                try {
                    _disk->Remove(path);
                } catch (const FileError&) {
                }
            };
            for (const std::string& file : files)
                remove(Next(GetPath(file)));
            remove(temporary);
            throw;
        }
        // Decided: whatever happens now, the next commit or launch puts the new set in place.
        outcome.isDecided = true;
        _hasJournal = true;
        _unfinished = std::move(files);
        _disk->SyncFolder(journal.parent_path());
        FinishUnfinished();
        KeepPreviousCopies(job);
    } catch (const FileError& error) {
        // Whatever it was, the commit is not on the disk, and is tried again rather than taken for done.
        outcome.error = error.what();
        outcome.isOutOfSpace = error.IsOutOfSpace();
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    return outcome;
}

/// After a commit that failed before its journal: the set is as before for its files, which are staged again.
void SaveJournal::Undo(Job& job) {
    for (auto& [file, entry] : job.before) {
        if (entry)
            _set.files.insert_or_assign(file, *entry);
        else
            _set.files.erase(file);
    }
}

void SaveJournal::WriteInBackground() {
    if (std::exchange(_writesInBackground, true))
        return;
    // A run that has to be repeatable waits for the disk between frames.
    Engine::Runtime::Get().OnSettle.Subscribe(this, &SaveJournal::Wait);
}

void SaveJournal::Wait() {
    if (!_job.valid())
        return;
    const Outcome outcome = _job.get();
    const std::shared_ptr<Job> job = std::exchange(_jobInFlight, nullptr);
    NoteRoom(outcome);
    if (outcome.error.empty())
        return;
    // The player hears of a full disk once, and the log too: the commits that follow meet the same.
    if (!outcome.isOutOfSpace)
        Log::Error("The saves were not written: {}", outcome.error);
    if (outcome.isDecided)
        return;
    Undo(*job);
    for (auto& [file, content] : job->files)
        _staged.try_emplace(file, std::move(content));
}

void SaveJournal::NoteRoom(const Outcome& outcome) {
    if (!outcome.error.empty() && !outcome.isOutOfSpace)
        return; // which says nothing of the room there is
    if (std::exchange(_isOutOfSpace, outcome.isOutOfSpace) == outcome.isOutOfSpace)
        return;
    if (_isOutOfSpace)
        Log::Warning("The saves cannot be written, as the disk is full; they are kept until there is room: {}",
                     outcome.error);
    else
        Log::Info("The saves are written again");
    OnOutOfSpace.Raise(_isOutOfSpace);
}

void SaveJournal::OnExpire() {
    Wait();
}

void SaveJournal::FinishUnfinished() {
    const std::vector<std::string> files = _unfinished;
    while (!_unfinished.empty()) {
        const fs::path path = GetPath(_unfinished.back());
        _disk->Link(path, Previous(path));
        _disk->Rename(Next(path), path);
        _unfinished.pop_back();
    }
    SyncFolders(files, true);
    EndJournal();
}

/// The files that this commit left as they were get a previous copy of their own too, so that the commit's whole set
/// can be put back from the previous copies however any one file of it is damaged. A copy is written once after each
/// change of its file, and is no part of the commit: a failure costs only the copy.
void SaveJournal::KeepPreviousCopies(const Job& job) {
    std::vector<std::string> copied;
    for (const auto& [file, entry] : job.next.files) {
        const bool isChanged = std::ranges::any_of(job.files, [&](const auto& each) { return each.first == file; });
        if (isChanged) {
            _mirrored.erase(file);
            continue;
        }
        if (_mirrored.contains(file))
            continue;
        const fs::path path = GetPath(file);
        const fs::path previous = Previous(path);
        const fs::path temporary = WithSuffix(previous, ".tmp");
        try {
            if (!Holds(previous, entry)) {
                const std::optional<std::string> content = _disk->Read(path);
                // A file damaged since it was written is no copy to keep.
                if (!content || Describe(*content) != entry)
                    continue;
                _disk->WriteNew(temporary, *content);
                _disk->Rename(temporary, previous);
                copied.push_back(file);
            }
            _mirrored.insert(file);
        } catch (const FileError& error) {
            // Tried again after the next commit.
            Log::Warning("No previous copy of {} was kept: {}", file, error.what());
            try {
                _disk->Remove(temporary);
            } catch (const FileError&) {
            }
        }
    }
    SyncFolders(copied, true);
}

void SaveJournal::EndJournal() {
    const fs::path manifest = GetPath(ManifestName);
    _disk->Link(manifest, Previous(manifest));
    _disk->Rename(GetPath(JournalName), manifest);
    _hasJournal = false;
    _disk->SyncFolder(manifest.parent_path());
}

void SaveJournal::SyncFolders(const std::vector<std::string>& files, bool withJournals) {
    std::set<fs::path> folders;
    for (const std::string& file : files)
        folders.insert(GetPath(file).parent_path());
    if (!withJournals)
        folders.erase(GetPath(ManifestName).parent_path());
    for (const fs::path& folder : folders)
        _disk->SyncFolder(folder);
}

void SaveJournal::Track(const std::string& file, std::string_view content) {
    if (IsValidName(file) && !_set.files.contains(file))
        _set.files.emplace(file, Describe(content));
}

std::optional<std::string> SaveJournal::FindUnwritten(std::string_view file) {
    Wait();
    const auto staged = _staged.find(file);
    if (staged == _staged.end())
        return std::nullopt;
    return staged->second;
}

void SaveJournal::Forget(const std::string& file) {
    Wait();
    if (!_set.files.contains(file))
        return;
    if (_hasJournal)
        FinishUnfinished();
    _set.files.erase(file);
    _mirrored.erase(file);
    _previousSet.reset();
    ++_set.generation;
    WriteManifest(_set);
}

void SaveJournal::Reset() {
    Wait();
    // Nor may what a failed commit left to write bring a save back.
    std::erase_if(_staged, [](const auto& staged) { return staged.first != PreferencesName; });
    _set.files.clear();
    _unfinished.clear();
    _mirrored.clear();
    _previousSet.reset();
    _hasJournal = false;
    if (_hasPreferences) {
        if (const auto text = _disk->Read(GetPath(PreferencesName)))
            Track(std::string{PreferencesName}, *text);
    }
}

void SaveJournal::WriteManifest(const Manifest& manifest) {
    const fs::path path = GetPath(ManifestName);
    const fs::path temporary = WithSuffix(path, ".tmp");
    try {
        _disk->WriteNew(temporary, Format(manifest));
        _disk->Rename(temporary, path);
    } catch (const FileError&) {
        RunGuarded([&] { _disk->Remove(temporary); });
        throw;
    }
    _disk->SyncFolder(path.parent_path());
}

fs::path SaveJournal::GetPath(std::string_view file) const {
    return _root / file;
}

std::optional<SaveJournal::Entry> SaveJournal::Inspect(const fs::path& path) {
    try {
        if (const auto content = _disk->Read(path))
            return Describe(*content);
    } catch (const FileError&) {
    }
    return std::nullopt;
}

/// A damaged one is set aside with a warning, and counts as none.
std::optional<SaveJournal::Manifest> SaveJournal::ReadManifest(std::string_view file, std::string_view what) {
    const fs::path path = GetPath(file);
    std::optional<std::string> text;
    std::string problem;
    try {
        // One too long to be ours is not read at all.
        if (const auto size = _disk->GetSize(path); size > MaxManifestSize)
            problem = fmt::format("it is {} bytes long", *size);
        else
            text = _disk->Read(path);
    } catch (const FileError& error) {
        problem = error.what();
    }
    if (!text && problem.empty())
        return std::nullopt;
    if (text) {
        if (auto manifest = Parse(*text, problem))
            return manifest;
    }
    Log::Warning("The saves' {} {} is damaged ({}); it is set aside", what, path.string(), problem);
    RunGuarded([&] { SetAside(path); });
    return std::nullopt;
}

bool SaveJournal::CanRollForward(const Manifest& journal) {
    return std::ranges::all_of(journal.files, [this](const auto& file) {
        const fs::path path = GetPath(file.first);
        return Holds(path, file.second) || Holds(Next(path), file.second);
    });
}

void SaveJournal::RollForward(const Manifest& journal) {
    std::vector<std::string> moved;
    for (const auto& [file, entry] : journal.files) {
        const fs::path path = GetPath(file);
        if (Holds(path, entry))
            continue;
        _disk->Link(path, Previous(path));
        _disk->Rename(Next(path), path);
        moved.push_back(file);
    }
    SyncFolders(moved, true);
}

bool SaveJournal::CanRestore(const Manifest& set) {
    return std::ranges::all_of(set.files, [this](const auto& file) {
        const fs::path path = GetPath(file.first);
        return Holds(path, file.second) || Holds(Previous(path), file.second);
    });
}

/// Puts back the set `to`, from the files of `from` and their previous copies. A file that is neither is set aside.
void SaveJournal::Restore(const Manifest& from, const Manifest& to) {
    std::vector<std::string> moved;
    const auto setAsideIfDamaged = [&](const std::string& file, const fs::path& path) {
        const auto listed = from.files.find(file);
        if (_disk->Exists(path) && (listed == from.files.end() || !Holds(path, listed->second)))
            SetAside(path);
        else
            _disk->Remove(path);
    };
    for (const auto& [file, entry] : to.files) {
        const fs::path path = GetPath(file);
        if (Holds(path, entry))
            continue;
        setAsideIfDamaged(file, path);
        PutBack(path);
        moved.push_back(file);
    }
    for (const auto& [file, entry] : from.files) {
        if (!to.files.contains(file)) {
            setAsideIfDamaged(file, GetPath(file));
            // Nor may an older copy take its place when it is loaded.
            _disk->Remove(Previous(GetPath(file)));
            moved.push_back(file);
        }
    }
    SyncFolders(moved, true);
}

/// Out of the way, but kept; in place of anything set aside before under that name.
void SaveJournal::SetAside(const fs::path& path) {
    _disk->Remove(Damaged(path));
    _disk->Rename(path, Damaged(path));
}

/// A copy rather than a second name: damage done to the file in place must not reach its previous copy too.
void SaveJournal::PutBack(const fs::path& path) {
    const std::optional<std::string> content = _disk->Read(Previous(path));
    if (!content)
        return;
    _disk->WriteNew(Next(path), *content);
    _disk->Rename(Next(path), path);
}

void SaveJournal::GoOnFileByFile(const std::vector<std::string>& damaged) {
    for (const std::string& file : damaged) {
        const fs::path path = GetPath(file);
        RunGuarded([&] {
            if (_disk->Exists(path))
                SetAside(path);
        });
        RunGuarded([&] {
            if (_disk->GetSize(Previous(path)))
                PutBack(path);
        });
        _set.files.erase(file);
    }
}

void SaveJournal::DropLeftovers(bool& found) {
    for (const fs::path& folder : {GetPath(SaveFolder), _root}) {
        for (const std::string& name : _disk->List(folder)) {
            if (name.ends_with(".next") || name.ends_with(".previous.tmp") || name == "saves.manifest.tmp") {
                found |= name.ends_with(".next");
                _disk->Remove(folder / name);
            }
        }
    }
}

void SaveJournal::Recover() {
    Wait();
    _finding = Finding::Unlisted;
    _staged.clear();
    _unfinished.clear();
    _mirrored.clear();
    _hasJournal = false;
    _hasLostProgress = false;
    _set = {};
    _previousSet.reset();

    std::optional<Manifest> manifest = ReadManifest(ManifestName, "manifest");
    std::optional<Manifest> previous =
        ReadManifest(WithSuffix(fs::path{ManifestName}, ".previous").string(), "previous manifest");
    const fs::path journalPath = GetPath(JournalName);
    _disk->Remove(WithSuffix(journalPath, ".tmp"));
    if (const std::optional<Manifest> journal = ReadManifest(JournalName, "journal")) {
        if (CanRollForward(*journal)) {
            RollForward(*journal);
            EndJournal();
            previous = std::move(manifest);
            manifest = journal;
            _finding = Finding::Finished;
            Log::Warning("The saves' last commit, generation {}, was cut short after its journal; it is finished now",
                         journal->generation);
        } else {
            Log::Warning("The saves' journal names files that are not on the disk; the commit is dropped");
            SetAside(journalPath);
        }
    }
    bool hadLeftovers = false;
    DropLeftovers(hadLeftovers);
    if (hadLeftovers && _finding == Finding::Unlisted) {
        _finding = Finding::Dropped;
        Log::Warning("A commit of the saves was cut short before its journal; the saves are as they were before it");
    }
    if (!manifest) {
        if (previous)
            RecoverWithoutManifest(*previous);
        return;
    }

    std::vector<std::string> mismatched;
    for (const auto& [file, entry] : manifest->files) {
        if (!Holds(GetPath(file), entry))
            mismatched.push_back(file);
    }
    if (mismatched.empty()) {
        _set = std::move(*manifest);
        _previousSet = std::move(previous);
        if (_finding == Finding::Unlisted)
            _finding = Finding::Whole;
        return;
    }

    const std::string& first = mismatched.front();
    if (CanRestore(*manifest)) {
        // A dropped journal's files had been put in place: the old ones are still beside them.
        Restore(*manifest, *manifest);
        _set = std::move(*manifest);
        _finding = Finding::Dropped;
        Log::Warning("Some saves did not match their manifest ({}), but their previous copies did: generation {} is "
                     "whole again",
                     first, _set.generation);
    } else if (previous && CanRestore(*previous)) {
        Restore(*manifest, *previous);
        WriteManifest(*previous);
        _set = std::move(*previous);
        _finding = Finding::PreviousSet;
        Log::Warning("The save file {} is damaged; all the saves go on from their previous set, generation {}", first,
                     _set.generation);
    } else {
        _set = std::move(*manifest);
        GoOnFileByFile(mismatched);
        _finding = Finding::Damaged;
        NoteLostProgress();
        Log::Warning("The save file {} is damaged, and the previous set is not whole either; each damaged file goes "
                     "on from its own previous copy",
                     first);
    }
}

/// With the manifest damaged, nothing tells which files are the last commit's, but the previous manifest still tells
/// those of the commit before: that set is put back whole. Files that it does not name came later, and are set aside.
void SaveJournal::RecoverWithoutManifest(const Manifest& previous) {
    _set.generation = previous.generation;
    if (!CanRestore(previous)) {
        Log::Warning("The saves' manifest is damaged and the previous set is not whole; each file goes on alone");
        return;
    }
    for (const std::string& name : _disk->List(GetPath(SaveFolder))) {
        const std::string file = fmt::format("{}/{}", SaveFolder, name);
        if (IsValidName(file) && !previous.files.contains(file))
            SetAside(GetPath(file));
    }
    Restore(previous, previous);
    WriteManifest(previous);
    _set = previous;
    _finding = Finding::PreviousSet;
    Log::Warning("The saves' manifest is damaged; all the saves go on from the set before, generation {}",
                 _set.generation);
}

bool SaveJournal::SendBack(const std::string& file) {
    Wait();
    const auto listed = _set.files.find(file);
    if (listed == _set.files.end() || _hasJournal)
        return false;
    const std::optional<Manifest> previous = std::exchange(_previousSet, std::nullopt);
    const auto before = previous ? previous->files.find(file) : std::map<std::string, Entry>::const_iterator{};
    // The previous set must not hold the very text that could not be read.
    const bool isRestorable =
        previous && (before == previous->files.end() || before->second != listed->second) && CanRestore(*previous);
    if (!isRestorable)
        return false;
    const fs::path path = GetPath(file);
    SetAside(path);
    Restore(_set, *previous);
    WriteManifest(*previous);
    _set = *previous;
    _mirrored.clear();
    _finding = Finding::PreviousSet;
    Log::Warning("The save file {} could not be read; all the saves go on from their previous set, generation {}", file,
                 _set.generation);
    return true;
}

void SaveJournal::NoteLostProgress() {
    if (!std::exchange(_hasLostProgress, true))
        OnProgressLost.Raise();
}

std::vector<std::string> SaveJournal::FindMismatches() {
    Wait();
    std::vector<std::string> problems;
    for (const auto& [file, entry] : _set.files) {
        if (!_disk->GetSize(GetPath(file)))
            problems.push_back(fmt::format("{} is missing", file));
        else if (!Holds(GetPath(file), entry))
            problems.push_back(fmt::format("{} is not generation {}'s", file, _set.generation));
    }
    if (_disk->GetSize(GetPath(JournalName)))
        problems.push_back(fmt::format("the journal {} is left", JournalName));
    return problems;
}

} // namespace Core
