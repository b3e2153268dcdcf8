/*
 * Announces a tour by logo and name, with a display-only card for each gear in its list. The try
 * button leads on to the tour selector.
 */
#include "progression/road/screens/unlocks/TourUnlockedScreen.h"

#include "progression/road/screens/RewardPathScreen.h"

namespace Main {

void TourUnlockedScreen::OnCreated() {
    UnlockedScreen::OnCreated();
    tryButton->OnClick.Subscribe(this, &TourUnlockedScreen::TryNow);
}

void TourUnlockedScreen::OnOpened() {
    UnlockedScreen::OnOpened();
    const TourData& tour = *Parameters;
    ShowUnlocked(tour.Logo, tour.GetOneLineName());
    ShowGear(tour);
}

void TourUnlockedScreen::ShowGear(const TourData& tour) {
    _gearUnlockCaption->SetActive(!tour.GearsAddedInChests.empty());
    // The exchange empties the list before the old cards are destroyed, so another opening starts
    // without cards instead of adding to those of the last one.
    for (const Ref<Node>& card : std::exchange(_gearCards, {}))
        card->Destroy();
    for (const Combat::GearData* gear : tour.GearsAddedInChests) {
        const Ref<Combat::GearEntryController> card = _gearCardTemplate.Instantiate(_gearContainer);
        card->SetupDisplayOnly(*gear);
        _gearCards.emplace_back(&card->GetNode());
    }
}

void TourUnlockedScreen::TryNow() {
    Close();
    if (_uiFrame->IsOpened<Progression::RewardPathScreen>())
        _uiFrame->Close<Progression::RewardPathScreen>();
    _uiFrame->Open(_tourSelector);
}

} // namespace Main
