/*
 * Runs the opening of a match's start screen: the subclass's ShowMatch first, then the rewards and
 * logo, and last a timer that raises OnComplete after _animTime.
 */
#include "match_modes/start/BaseMatchStartScreen.h"

#include "match_modes/common/RewardTexts.h"

namespace Game {

void BaseMatchStartScreen::OnOpened() {
    ShowMatch();
    ShowRewards();
    // With no logo set, the image keeps the sprite it has.
    if (_gameInfo->LogoIcon)
        _tourLogo->SetSprite(_gameInfo->LogoIcon);
    CompleteInTime().Forget();
}

void BaseMatchStartScreen::ShowRewards() const {
    const std::vector<CurrencyRewardData>& rewards = _gameInfo->WinRewards;
    const auto reward = std::ranges::find(rewards, _currencyDatabase->Trophy(), &CurrencyRewardData::Currency);
    // Shows the least that a win pays in trophies, or 0 if the win rewards list none.
    const int trophies = reward == rewards.end() ? 0 : reward->Amount.Min;

    _rewardPanel->SetActive(IsCampaign());
    _trophyRewardText->SetText(RewardTexts::Trophies(*_currencyDatabase->Trophy(), std::to_string(trophies)));
    // Always 0, on purpose: the gold is not drawn until the match is over.
    _goldRewardText->SetText(RewardTexts::Gold(*_currencyDatabase->Gold(), "0"));
}

Task<> BaseMatchStartScreen::CompleteInTime() {
    co_await Wait::Seconds(_animTime);
    OnComplete.Raise();
}

} // namespace Game
