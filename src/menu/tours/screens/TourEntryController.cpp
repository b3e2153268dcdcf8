/*
 * Fills one card with a tour's art, fee, rewards and lock state, and plays the lock's opening on
 * request. Setup runs again when the card is reused for another tour, so it first undoes what the
 * last one left: listeners, reward labels and the end state of the animation. Reward labels are
 * pooled: TakeRewardText shows the next one, and ReturnRewardTexts hides them all for reuse.
 */
#include "menu/tours/screens/TourEntryController.h"

#include "app/economy/CurrencyDatabase.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "world/tours/TourSelection.h"

namespace Main {

void TourEntryController::Awake() {
    _playButton->OnClick.Subscribe(this, [this] { OnPlay.Raise(); });
}

void TourEntryController::Setup(const TourData& tourData, bool isUnlocked, bool isPlayable) {
    // This drops every listener, so a caller has to subscribe to OnPlay after Setup.
    OnPlay.Clear();
    ReturnRewardTexts();
    _tour = &tourData;

    // A recycled card may still hold the end of another tour's unlock.
    _unlockAnimation->Stop();
    _lockedGroup->alpha = 1;
    _lockIcon->SetLocalScale(Vec3{1});
    _lockedContent->SetActive(!isUnlocked);
    // A tour without unlock info shows a requirement of 0.
    const auto* unlockInfo = _rewardPathUnlockInfo->GetTourUnlockInfo(&tourData);
    _unlockText->SetText(fmt::format("{}{}", Assets::Get<CurrencyDatabase>().Trophy()->GetTextSprite(),
                                     unlockInfo ? unlockInfo->TrophyRequirement : 0));

    _logoImage->SetSprite(tourData.Logo);
    _logoImage->SetEnabled(tourData.Logo != nullptr);
    _pictureImage->SetSprite(tourData.BackgroundImage);
    _nameText->SetText(tourData.GetOneLineName());
    _backgroundImage->color = tourData.BgColor;
    _gradient->gradient = tourData.Gradient;

    _playButton->interactable = isUnlocked && isPlayable;
    _entryFeeText->SetText(TourTexts::EntryFee(tourData));
    for (const CurrencyRewardData& reward : tourData.WinRewards)
        TakeRewardText()->SetText(TourTexts::Reward(reward));
}

void TourEntryController::PlayUnlock() {
    // Setup hides the lock of an unlocked tour, so it has to come back before it can be seen
    // opening.
    _lockedContent->SetActive(true);
    _unlockAnimation->Play().OnClipEnded().Subscribe(this, [this] { _lockedContent->SetActive(false); });
}

Ref<Label> TourEntryController::TakeRewardText() {
    // With two labels made and both shown, a third reward makes another; after a return the count
    // is 0 and the same labels are handed out again.
    if (_rewardTextsShown == _rewardTexts.size())
        _rewardTexts.push_back(_rewardTextTemplate.Instantiate(_rewardContainer));
    const Ref<Label>& text = _rewardTexts[_rewardTextsShown++];
    text->GetNode().SetActive(true);
    return text;
}

void TourEntryController::ReturnRewardTexts() {
    while (_rewardTextsShown > 0)
        _rewardTexts[--_rewardTextsShown]->GetNode().SetActive(false);
}

} // namespace Main
