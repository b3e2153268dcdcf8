#pragma once

#include "core/toolbox/values/MinMax.h"

namespace App {
class IRoadUnlocks;
}
namespace Main {
struct TourDatabase;
}

namespace World {

/// Scales amounts of currency by the last tour that the player has unlocked.
class CurrencyUtility : public Object {
public:
    /// Rounds a half to the even number.
    int GetCurrencyWithTour(int baseAmount) const;
    /// Draws the amount first.
    int GetCurrencyWithTour(const MinMaxInt& baseAmount) const { return GetCurrencyWithTour(baseAmount.GetValue()); }

private:
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const Main::TourDatabase> _tourDatabase{this};
};

} // namespace World
