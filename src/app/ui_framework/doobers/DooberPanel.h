#pragma once

#include "app/ui_framework/doobers/DooberPositionProviders.h"
#include "core/toolbox/pools/InstancePool.h"
#include "core/toolbox/values/MinMax.h"
#include "engine/animation/Curve.h"
#include "engine/ui/RectTransform.h"

namespace Kto::UI {

/// Flies *doobers*, single icons that bow across the screen from anything to anything, inside its rectangle and in
/// scaled time. For a burst of currency there is the `CurrencyFlowService`.
class DooberPanel : public Component {
public:
    DooberPositionProviders PositionProviders;

    /// They set off evenly over `burstTime`. If either end cannot be placed, that is logged and nothing else happens.
    void PlayDoober(DooberPayload payload, int count = 1, float burstTime = 0);

    void OnDisable() override;

private:
    /// Its ends are in the panel's own space.
    struct Play {
        DooberPayload payload;
        Vec2 origin;
        Vec2 target;
        int flightsLeft = 0;
    };

    std::optional<Vec2> Locate(const DooberPlace& place, std::string_view role) const;
    Routine Fly(std::shared_ptr<Play> play, int index, int count, float delay);
    Routine Travel(std::shared_ptr<Play> play, Ref<Node> element);
    Ref<DooberElement> TakeElement(const Play& play);

    Ref<RectTransform> _rect;
    /// Progress along the straight line, by seconds. Its last key ends the flight.
    Curve _tweenCurve;
    /// How much of the bow there is, by the fraction of the flight's time.
    Curve _deviationCurve;
    MinMaxFloat _deviationRange;
    Prefab<DooberElement> _defaultDooberTemplate;

    std::vector<std::shared_ptr<Play>> _activePlays;
    InstancePool _dooberPools;

    DESCRIBE(DooberPanel, (Component), _rect, _tweenCurve, _deviationCurve, _deviationRange, _defaultDooberTemplate)
};

} // namespace Kto::UI
