#pragma once

#include "standins/rating/RatingPrompt.h"

namespace Standins {

/// Asks for a rating in a window of our own, above all scenes. Whoever has gone to the store is not asked again.
class LocalRatingPlugin : public Object, public VornGames::Framework::Rating::IRatingPlugin {
public:
    void Initialize(Conditions conditions, Texts texts) override;
    bool Show() override;
    /// Does nothing before `Initialize`.
    void ForceShow() override;

private:
    bool AreConditionsMet() const;

    Conditions _conditions;
    std::optional<Texts> _texts;
    Ref<RatingPrompt> _prompt;
};

} // namespace Standins
