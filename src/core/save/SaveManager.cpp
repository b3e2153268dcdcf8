#include "core/save/SaveManager.h"

#include "core/save/FileReadWriter.h"
#include "core/save/SaveJournal.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"

namespace Core {
namespace {

using Copy = ReadWriter::Copy;

/// Says in `damage` what was wrong with a copy that could not be read; it is left where it is.
bool TryLoadCopy(ISavable& savable, ReadWriter& storage, Copy copy, std::string& damage) {
    try {
        const std::optional<std::string> rawSave = storage.TryLoad(copy);
        if (rawSave)
            savable.LoadRawSave(*rawSave);
        return rawSave.has_value();
    } catch (const std::runtime_error& error) {
        damage = error.what();
        return false;
    }
}

} // namespace

bool SaveManager::TryLoad(const Ref<ISavable>& savable, std::string saveId) {
    return TryLoad(savable, std::make_unique<FileReadWriter>(std::move(saveId)));
}

bool SaveManager::TryLoad(const Ref<ISavable>& savable, std::unique_ptr<ReadWriter> readWriter) {
    _saves.push_back({savable, std::move(readWriter)});
    SaveInfo& info = _saves.back();
    savable->OnChanged.Subscribe(this, [this, &info] { MarkDirty(info); });
    return Load(info);
}

void SaveManager::Save() {
    _nextSaveTime = static_cast<float>(autoSaveTime);
    WriteChanged(false);
}

void SaveManager::Flush() {
    WriteChanged(true);
}

void SaveManager::ClearAll() {
    for (const SaveInfo& info : _saves)
        info.ReadWriter->Clear();
}

void SaveManager::Awake() {
    SaveJournal& journal = System<SaveJournal>();
    journal.AttachPreferences();
    journal.OnGather.Subscribe(this, &SaveManager::StageChanged);
    journal.OnCommitted.Subscribe(this, [this](bool isDecided) {
        for (SaveInfo* info : std::exchange(_staged, {})) {
            if (!isDecided)
                info->IsDirty = true;
        }
    });
    Application::Get().OnQuit.Subscribe(this, &SaveManager::Flush);
    Application::Get().OnPause.Subscribe(this, [this](bool paused) {
        if (paused)
            Flush();
    });
}

void SaveManager::LateUpdate() {
    if (!autoSave)
        return;
    if (_nextSaveTime > 0)
        _nextSaveTime -= Time::GetUnscaledDeltaTime();
    else
        Save();
}

/// Every dirty save and the preferences go to the disk as one commit, or none of them does.
void SaveManager::WriteChanged(bool isLastChance) {
    if (!autoSave)
        return;
    if (isLastChance) {
        RunGuarded([] { System<SaveJournal>().Commit(); });
        System<SaveJournal>().Wait();
    } else
        System<SaveJournal>().Commit();
}

/// Whoever commits, the saves' changes go with it.
void SaveManager::StageChanged() {
    if (!autoSave)
        return;
    const bool wasWriting = std::exchange(_isWriting, true);
    const ScopeExit done{[this, wasWriting] { _isWriting = wasWriting; }};
    OnBeforeWrite.Raise();
    for (SaveInfo& info : _saves) {
        if (!info.IsDirty || !info.Savable)
            continue;
        info.ReadWriter->Save(info.Savable->GetRawSave());
        info.IsDirty = false;
        _staged.push_back(&info);
    }
}

bool SaveManager::Load(SaveInfo& info) {
    std::string damage;
    if (TryLoadCopy(*info.Savable, *info.ReadWriter, Copy::Latest, damage))
        return true;
    // A set goes back whole, those read before this one with it.
    if (!damage.empty() && info.ReadWriter->SendBack()) {
        ReloadAll();
        return TryLoadCopy(*info.Savable, *info.ReadWriter, Copy::Latest, damage);
    }

    if (!damage.empty())
        RunGuarded([&] { info.ReadWriter->SetAside(Copy::Latest); });
    std::string previousDamage;
    const bool isRecovered = TryLoadCopy(*info.Savable, *info.ReadWriter, Copy::Previous, previousDamage);
    if (!previousDamage.empty())
        RunGuarded([&] { info.ReadWriter->SetAside(Copy::Previous); });
    if (!damage.empty()) {
        Log::Warning("The save '{}' is damaged ({}) and was set aside; going on from {}", info.ReadWriter->GetName(),
                     damage, isRecovered ? "its previous copy" : "its defaults");
        System<SaveJournal>().NoteLostProgress();
    }
    info.IsDirty = isRecovered;
    if (isRecovered && autoSave)
        RunGuarded([] { System<SaveJournal>().Commit(); });
    return isRecovered;
}

/// After the set went back: every save read so far holds what the disk now holds, or its defaults where the disk holds
/// nothing, and so do the preferences.
void SaveManager::ReloadAll() {
    System<Preferences>().Reload();
    for (SaveInfo& info : _saves) {
        std::string damage;
        if (!TryLoadCopy(*info.Savable, *info.ReadWriter, Copy::Latest, damage) && damage.empty())
            info.Savable->LoadRawSave("{}");
        info.IsDirty = false;
    }
}

void SaveManager::MarkDirty(SaveInfo& info) {
    info.IsDirty = true;
    // In the background no tick comes, and the system may end the program without a word. A change made while the
    // saves are being written is written with them.
    if (Application::Get().IsPaused() && !_isWriting)
        Flush();
}

} // namespace Core
