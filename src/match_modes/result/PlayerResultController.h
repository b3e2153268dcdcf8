#pragma once

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/state/GameInfo.h"
#include "core/audio/AudioData.h"
#include "core/rewards/RewardInfo.h"
#include "engine/ui/Ui.h"
#include "match/agents/AgentInfo.h"
#include "progression/leagues/LeagueData.h"

namespace Game {

/// One character's card on a result screen: whether it won, and what it got.
class PlayerResultController final : public Component {
public:
    static constexpr std::string_view PlayerColor = "<color=#006CBC>";
    static constexpr std::string_view OpponentColor = "<color=#FF7A00>";

    struct Payload {
        IAgentInfo& AgentInfo;
        bool IsWinner;
        Main::LeagueData::Standing Standing;
        const Core::RewardInfos& RewardInfos;
    };

    void Setup(const Payload& payload);

private:
    void CountRewards(int trophies, int gold);
    void ShowRewards(int trophies, int gold) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};

    Ref<Label> _outcomeText;
    Ref<Label> _playerNameText;
    Ref<Node> _medalContainer;
    Ref<Image> _rankIcon;
    Ref<Node> _rewardPanel;
    Ref<Label> _trophyRewardText;
    Ref<Label> _goldRewardText;
    /// The amounts count up from nothing, to this sound if there is one.
    float _countDelay = 0;
    float _countDuration = 0;
    const AudioData* _countSfx = nullptr;

    DESCRIBE(PlayerResultController, (Component), _outcomeText, _playerNameText, _medalContainer, _rankIcon,
             _rewardPanel, _trophyRewardText, _goldRewardText, _countDelay, _countDuration, _countSfx)
};

} // namespace Game
