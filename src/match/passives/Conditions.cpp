/*
 * Decides whether a passive's combo or health condition holds, and writes the same condition into
 * its description. Each data type makes its own observer, which takes the thresholds from that
 * data and reads balls, agents and stats afresh at every check, so no result is carried from one
 * trigger to the next.
 */
#include "match/passives/Conditions.h"

#include "combat/passives/PassiveSettingsData.h"
#include "match/agents/AgentManager.h"
#include "match/balls/BallManager.h"
#include "match/passives/Observers.h"

namespace Combat {
namespace {

std::string DescribeComparator(std::string text, ComparatorType type) {
    // Indexed by the enum's value, so the words must keep the order of ComparatorType; at() throws
    // for a value beyond them.
    static constexpr std::array Words{"equal", "above", "below"};
    return ReplaceToken(std::move(text), "[COMPARE]", Words.at(static_cast<std::size_t>(type)));
}

class ComboConditionObserver final : public ObserverOf<ConditionObserver, ComboConditionData> {
public:
    using ObserverOf::ObserverOf;

    bool Check(const Game::AgentController& owner) const override {
        const int ownerId = owner.GetId();
        int combo = 0;
        // The counts of all active balls are added up: 3 and 2 make a combo of 5. With no ball in
        // play the combo is 0, which still meets a threshold of 0.
        for (const Ref<Game::BallController>& ball : _ballManager->GetActiveBalls())
            combo += _settings->OnlyOwnerComboEnabled ? ball->GetDeflectCountForAgent(ownerId)
                                                      : ball->GetTotalDeflectCount();
        return Comparator::Compare(_data.Comparator, static_cast<float>(combo),
                                   static_cast<float>(_data.ComboThreshold));
    }

private:
    Inject<Game::BallManager> _ballManager{this};
    Inject<const PassiveSettingsData> _settings{this};
};

class HpConditionObserver final : public ObserverOf<ConditionObserver, HpConditionData> {
public:
    using ObserverOf::ObserverOf;

    bool Check(const Game::AgentController& /*owner*/) const override {
        const float threshold = _data.UseLowHealth ? _agentSettings->LowHealth : _data.HpThreshold;
        for (const Ref<Game::AgentController>& agent : _agentManager->GetAgents()) {
            // Skips the agents on the side that was not asked for. The sides are taken from the
            // manager's current agent, not from the passive's owner.
            if ((agent != _agentManager->Current) != _data.UseOpponent)
                continue;
            if (!agent->IsAlive())
                return false;
            if (Comparator::Compare(_data.Comparator, GetHealthShare(agent->StatProvider), threshold))
                return true;
        }
        return false;
    }

private:
    float GetHealthShare(const StatProvider& stats) const {
        // A fraction, not points: 30 health of 120 gives 0.25, so the threshold has to be on the
        // same scale.
        return stats.GetStatValue(_statDatabase->Hp) / stats.GetStatValue(_agentSettings->MaxHpStat);
    }

    Inject<Game::AgentManager> _agentManager{this};
    Inject<const Game::AgentSettingsData> _agentSettings{this};
    Inject<const StatDatabase> _statDatabase{this};
};

} // namespace

bool Comparator::Compare(ComparatorType type, float a, float b) {
    return a == b || (type == ComparatorType::Above && a > b) || (type == ComparatorType::Below && a < b);
}

Owned<ConditionObserver> ComboConditionData::GetObserver() const {
    return Make<ComboConditionObserver>(this);
}

std::string ComboConditionData::GetDescription(std::string text) const {
    return ReplaceToken(DescribeComparator(std::move(text), Comparator), "[COMBO]", fmt::to_string(ComboThreshold));
}

Owned<ConditionObserver> HpConditionData::GetObserver() const {
    return Make<HpConditionObserver>(this);
}

std::string HpConditionData::GetDescription(std::string text) const {
    return ReplaceToken(DescribeComparator(std::move(text), Comparator), "[HP]", fmt::to_string(HpThreshold));
}

} // namespace Combat
