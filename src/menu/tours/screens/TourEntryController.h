#pragma once

#include "app/ui_framework/animation/SimpleAnimation.h"
#include "engine/ui/Ui.h"
#include "world/tours/TourData.h"

namespace Progression {
class RewardPathUnlockInfo;
}

namespace Main {

/// One tour's card in the selector: its art, entry fee, win rewards, and a lock with the trophies it needs.
class TourEntryController final : public Component {
public:
    Event<> OnPlay;

    void Setup(const TourData& tourData, bool isUnlocked, bool isPlayable);
    /// Shows the lock and plays it opening.
    void PlayUnlock();
    const TourData* GetTour() const { return _tour; }

    void Awake() override;
    void OnDisable() override { ReturnRewardTexts(); }

private:
    Ref<Label> TakeRewardText();
    void ReturnRewardTexts();

    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};

    Ref<Image> _logoImage;
    Ref<Image> _pictureImage;
    Ref<Label> _nameText;
    Ref<Label> _entryFeeText;
    Ref<Graphic> _backgroundImage;
    Ref<Graphic> _gradient;
    Prefab<Label> _rewardTextTemplate;
    Ref<Node> _rewardContainer;
    Ref<Node> _lockedContent;
    Ref<Label> _unlockText;
    Ref<Button> _playButton;
    Ref<Kto::SimpleAnimation::SimpleAnimation> _unlockAnimation;
    /// What the unlock animation fades and shrinks, set back for the next tour that the card shows.
    Ref<CanvasGroup> _lockedGroup;
    Ref<Node> _lockIcon;

    const TourData* _tour = nullptr;
    /// Made as they are first needed; those past `_rewardTextsShown` are hidden.
    std::vector<Ref<Label>> _rewardTexts;
    std::size_t _rewardTextsShown = 0;

    DESCRIBE(TourEntryController, (Component), _logoImage, _pictureImage, _nameText, _entryFeeText, _backgroundImage,
             _gradient, _rewardTextTemplate, _rewardContainer, _lockedContent, _unlockText, _playButton,
             _unlockAnimation, _lockedGroup, _lockIcon)
};

} // namespace Main
