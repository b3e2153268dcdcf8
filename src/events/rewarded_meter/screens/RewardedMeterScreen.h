#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Events { class RewardedMeterService; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Events::UI {

class RewardedMeterItem;

/// The meter: its milestones along a bar that fills with the ads watched here, the count against the next milestone,
/// the time left and the button that plays an ad. It builds its items afresh at every opening and closes itself when
/// the event ends.
class RewardedMeterScreen final : public UIScreen {
public:
    Event<> OnClose;

private:
    void OnOpened() override;
    void OnClosed() override;

    void CreateItems();
    void PlaceItems();
    void UpdateProgress();
    void OnRewardedAmountChanged(int count);
    void OnWatchClicked();
    Task<> Watch();
    Task<> CountDown(CancellationToken token);

    Inject<RewardedMeterService> _service{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Prefab<RewardedMeterItem> itemTemplate;
    Ref<Label> countText;
    Ref<Button> watchButton;
    std::vector<Ref<Button>> closeButtons;
    Ref<Label> timerText;
    Ref<RectTransform> itemContainer;
    Ref<Box> progressFill;

    std::vector<Ref<RewardedMeterItem>> _items;
    std::vector<Milestone> _milestones;
    std::optional<CancellationSource> _opening;

    DESCRIBE(RewardedMeterScreen, (UIScreen), itemTemplate, countText, watchButton, closeButtons, timerText,
             itemContainer, progressFill)
};

} // namespace Events::UI
