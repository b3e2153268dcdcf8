/*
 * Feeds the recycling list one card per tour and, on opening, scrolls to the tour that
 * GetTargetTourIndex picks. If that index lies beyond the last one the player has seen, its card
 * plays the unlock and the save remembers it. A press on a card's play button leaves through
 * OnPlayTour.
 */
#include "menu/tours/screens/TourSelectorScreen.h"

#include "progression/road/RewardPathUnlockInfo.h"
#include "world/tours/TourSelection.h"

namespace Main {

void TourSelectorScreen::OnCreated() {
    _scrollList->SetSource(Ref<TourSelectorScreen>{this});
    backButton->OnClick.Subscribe(this, &TourSelectorScreen::Close);
}

void TourSelectorScreen::OnOpened() {
    const int target = GetTargetTourIndex(
        _tourDatabase->Tours, [this](const TourData& tour) { return IsTourUnlocked(tour); }, *_currencySave);
    _scrollList->Reload(0);
    StartRoutine(CentreOn(target));
}

Routine TourSelectorScreen::CentreOn(int index) {
    // The list lays its cells out before it is next drawn.
    co_await Wait::NextFrame();
    co_await _scrollList->JumpTo(index, 0.5f, 0.5f);
    // With index 2 seen, a target of 3 plays its unlock and is flagged, while a target of 2 or
    // lower is only scrolled to.
    if (_playerSave->GetTourIndexSeen() < index) {
        if (const Ref<Node> cell = _scrollList->FindCell(index))
            cell->GetComponent<TourEntryController>()->PlayUnlock();
        // A tour is unlocked before the player's eyes once, not at every opening.
        _playerSave->FlagTourIndexSeen(index);
    }
}

bool TourSelectorScreen::IsTourUnlocked(const TourData& tourData) const {
    return _rewardPathUnlockInfo->IsTourUnlocked(&tourData);
}

int TourSelectorScreen::GetCellCount() {
    return static_cast<int>(_tourDatabase->Tours.size());
}

float TourSelectorScreen::GetCellSize(int) {
    return _cellWidth;
}

Ref<Component> TourSelectorScreen::GetCellView(RecyclingList& list, int index) {
    const TourData* tour = _tourDatabase->Tours.at(static_cast<std::size_t>(index));
    const Ref<TourEntryController> card = list.TakeCell(_tourEntryTemplate);
    card->Setup(*tour, IsTourUnlocked(*tour), CanAfford(*tour, *_currencySave));
    // Setup clears OnPlay, so subscribing after it leaves a recycled card with a listener for its
    // present tour alone.
    card->OnPlay.Subscribe(this, [this, tour] { PlayTour(tour); });
    return card;
}

} // namespace Main
