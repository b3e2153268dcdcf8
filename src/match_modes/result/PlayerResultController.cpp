/*
 * Fills one character's card from a payload, then counts its trophies and gold up from zero. Setup
 * has to switch the reward panel on or off before it calls CountRewards, which reads that state to
 * decide on the sound.
 */
#include "match_modes/result/PlayerResultController.h"

#include "match/Effects.h"
#include "match_modes/common/RewardTexts.h"

namespace Game {

void PlayerResultController::Setup(const Payload& payload) {

    _outcomeText->SetText(payload.IsWinner ? fmt::format("{}WINNER!", PlayerColor)
                                           : fmt::format("{}LOSER", OpponentColor));
    _playerNameText->SetText(payload.AgentInfo.Name);
    _medalContainer->SetActive(payload.IsWinner);
    _rankIcon->SetSprite(payload.Standing.GetIcon());
    _rewardPanel->SetActive(_gameInfo->GameModeTrigger == GameModeTrigger::Campaign);
    CountRewards(GetCurrencyAmount(payload.RewardInfos, _currencyDatabase->Trophy()),
                 GetCurrencyAmount(payload.RewardInfos, _currencyDatabase->Gold()));
}

void PlayerResultController::CountRewards(int trophies, int gold) {
    // The tween starts only after its delay, and until then the labels would show their old text.
    ShowRewards(0, 0);
    const Tween count = Tweens::Between(this, 0.0f, 1, _countDuration, [this, trophies, gold](float share) {
        // Each amount is rounded by itself: at a share of 0.5, 25 trophies read 13 and 10 gold
        // reads 5.
        const auto soFar = [share](int amount) { return static_cast<int>(std::lround(share * float(amount))); };
        ShowRewards(soFar(trophies), soFar(gold));
    });
    count.SetDelay(_countDelay);
    // A hidden panel, or a result that gains nothing, counts without the sound.
    if (_rewardPanel->IsActive() && (trophies > 0 || gold > 0))
        count.OnStart(this, [this] { Effects::Play(_countSfx); });
}

void PlayerResultController::ShowRewards(int trophies, int gold) const {
    _trophyRewardText->SetText(RewardTexts::Trophies(*_currencyDatabase->Trophy(), RewardTexts::Signed(trophies)));
    _goldRewardText->SetText(RewardTexts::Gold(*_currencyDatabase->Gold(), RewardTexts::Signed(gold)));
}

} // namespace Game
