#pragma once

#include "core/save/ReadWriter.h"
#include "core/save/Savable.h"

namespace Core {

/// Loads the saves, and writes those that have changed: every few seconds, on going to the background, on quitting and
/// when it is destroyed. They are written in commits of the `SaveJournal`, together with the preferences, so that the
/// disk holds all of a change or none of it. A save that cannot be read sends the whole set back to the previous
/// commit; only where no whole set is left does it fall back on its own previous copy, or its defaults, and the player
/// is told.
class SaveManager : public Component {
public:
    /// The last moment to finish a change that spans two saves, so that the files never hold only half of it.
    Event<> OnBeforeWrite;

    /// Nothing is ever written while this is clear.
    bool autoSave = true;
    /// Real seconds between writes.
    int autoSaveTime = 5;

    /// Fills the save from its file and keeps that up to date from now on. False if there was nothing to read, and it
    /// holds its defaults.
    bool TryLoad(const Ref<ISavable>& savable, std::string saveId);
    bool TryLoad(const Ref<ISavable>& savable, std::unique_ptr<ReadWriter> readWriter);

    /// Commits what has changed now, and restarts the countdown. Throws when the commit fails; what it held stays to be
    /// written.
    void Save();
    /// The same for when there may be no second chance: a failure is logged.
    void Flush();
    /// Deletes what is stored. The saves in memory stay as they are.
    void ClearAll();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { Flush(); }

private:
    struct SaveInfo {
        Ref<ISavable> Savable;
        std::unique_ptr<Core::ReadWriter> ReadWriter;
        bool IsDirty = false;
    };

    /// A failed commit throws, or on the last chance is logged.
    void WriteChanged(bool isLastChance);
    void StageChanged();
    bool Load(SaveInfo& info);
    void ReloadAll();
    void MarkDirty(SaveInfo& info);

    /// A deque, as subscriptions refer to its entries.
    std::deque<SaveInfo> _saves;
    /// Those handed to the commit under way, dirty again if it fails.
    std::vector<SaveInfo*> _staged;
    float _nextSaveTime = 0;
    /// While `OnBeforeWrite` may be finishing changes.
    bool _isWriting = false;

    DESCRIBE(SaveManager, (Component), autoSave, autoSaveTime)
};

} // namespace Core
