/*
 * Keeps separate tallies of the player's shot types, input types and finger use, which event
 * subscriptions fill and AddToParameters exports under fixed keys.
 */
#pragma once

#include "match/agents/AgentWatcher.h"
#include "match/tracking/Tally.h"

namespace Game {

/// Counts how the player swings in a match, for analytics.
class PlayerDeflectCounter final : public AgentWatcher<Object> {
public:
    static constexpr const char* HitTypeKey = "hit_types";
    static constexpr const char* InputTypeKey = "input_types";
    static constexpr const char* FingerTypeKey = "finger_types";

    // Tally exports by the enumerators' names, so renaming one changes the key in the analytics
    // data.
    enum class InputType { Release, Swipe };
    DESCRIBE_NESTED_ENUM(InputType, Release, Swipe)
    enum class FingerType { Single, Multiple };
    DESCRIBE_NESTED_ENUM(FingerType, Single, Multiple)

    void AddToParameters(VornGames::Framework::Analytics::Parameters& destination) const;

private:
    void OnAgentsCreated() override;

    // Counted together with the input type on each successful deflect, so these two tallies have
    // equal totals.
    Tally<ShotType> _hits;
    Tally<InputType> _inputs;
    Tally<FingerType> _fingers;
};

} // namespace Game
