#pragma once

#include "app/shell/saves/PlayerSave.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/RecyclingList.h"
#include "menu/tours/screens/TourEntryController.h"
#include "world/tours/TourData.h"

namespace Progression {
class RewardPathUnlockInfo;
}

namespace Main {

/// Every tour as a card in a row, centred on the furthest one that the player can afford to play.
class TourSelectorScreen final : public UIScreen, public IListSource {
public:
    /// A card's play button was pressed. Whoever starts the match checks unlock and cost again.
    Event<const TourData*> OnPlayTour;

    void PlayTour(const TourData* tour) { OnPlayTour.Raise(tour); }
    bool IsTourUnlocked(const TourData& tourData) const;

    int GetCellCount() override;
    float GetCellSize(int index) override;
    Ref<Component> GetCellView(RecyclingList& list, int index) override;

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override { _scrollList->Clear(); }

    Routine CentreOn(int index);

    Inject<const TourDatabase> _tourDatabase{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<PlayerSave> _playerSave{this};

    Prefab<TourEntryController> _tourEntryTemplate;
    Ref<RecyclingList> _scrollList;
    Ref<Button> backButton;
    float _cellWidth = 760;

    DESCRIBE(TourSelectorScreen, (UIScreen), _tourEntryTemplate, _scrollList, backButton, _cellWidth)
};

} // namespace Main
