#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"
#include "shop/screens/ShopRewardSequence.h"

// clang-format off
namespace App { class ToastFeedback; struct CurrencyDatabase; }
namespace Combat { struct GearDatabase; }
namespace Events { class RewardedMeterService; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Events::UI {

class RewardedMeterScreen;

/// One milestone on the meter: what it gives, the ads it needs, and whether it is ready or claimed. A tap on a ready
/// one claims it: everything is granted at once, and only then shown.
class RewardedMeterItem : public Component {
public:
    void Setup(Ref<RewardedMeterScreen> screen, const Milestone& milestone, std::size_t index, int watched);
    void UpdateRewardedCount(int watched);

private:
    void ShowIcon();
    void UpdateState();
    void OnClicked();
    void Claim();

    Inject<RewardedMeterService> _service{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<Instantiator> _instantiator{this};

    Color readyColor;
    Color notReadyColor;
    std::vector<Ref<Box>> backgrounds;
    Ref<Image> currencyImage;
    Ref<Image> chestImage;
    Ref<Image> gearImage;
    Ref<Label> amountText;
    Ref<Label> neededText;
    Ref<Node> tick;
    Ref<Button> button;
    Ref<Node> badge;

    Ref<RewardedMeterScreen> _screen;
    Milestone _milestone;
    std::size_t _index = 0;
    int _watched = 0;
    Owned<Shop::UI::ShopRewardSequence> _reveal;

    DESCRIBE(RewardedMeterItem, (Component), readyColor, notReadyColor, backgrounds, currencyImage, chestImage,
             gearImage, amountText, neededText, tick, button, badge)
};

} // namespace Events::UI
