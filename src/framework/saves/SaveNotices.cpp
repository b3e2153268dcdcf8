/*
 * Links the save journal's events to two popups. Init subscribes once and then looks at the
 * journal's present state, so trouble from before the subscription is told as well.
 */
#include "framework/saves/SaveNotices.h"

#include "core/save/SaveJournal.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/saves/SaveNoticePopup.h"

namespace VornGames::Framework::Saves {

void SaveNotices::Init() {
    // Again at each restart, which must not tell twice.
    if (std::exchange(_isListening, true))
        return;
    Core::SaveJournal& journal = System<Core::SaveJournal>();
    journal.OnOutOfSpace.Subscribe(this, &SaveNotices::OnOutOfSpace);
    journal.OnProgressLost.Subscribe(this, &SaveNotices::ShowProgressLost);
    // Damaged preferences count as lost progress too, and bring the same popup.
    if (journal.HasLostProgress() || System<Preferences>().WasDamaged())
        ShowProgressLost();
    if (journal.IsOutOfSpace())
        OnOutOfSpace(true);
}

void SaveNotices::OnOutOfSpace(bool isOutOfSpace) {
    if (isOutOfSpace)
        _popups->Show<CannotSavePopup>();
    else
        _popups->Hide<CannotSavePopup>(); // its news is old
}

void SaveNotices::ShowProgressLost() {
    // The loss can be reported both by the check in Init and by the event; the flag lets only the
    // first through.
    if (!std::exchange(_hasToldOfLoss, true))
        _popups->Show<ProgressLostPopup>();
}

} // namespace VornGames::Framework::Saves
