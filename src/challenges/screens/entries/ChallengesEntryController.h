#pragma once

#include "app/Prelude.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesSave.h"
#include "challenges/IChallengesHub.h"
#include "challenges/screens/widgets/ChallengeUnlockCondition.h"
#include "combat/difficulty/DifficultyLevelSettingsData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "rewards/reveal/screens/RewardViewController.h"

// clang-format off
namespace Challenges { class ChallengesService; class ChallengesUtility; struct ChallengesSettingsData; }
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Challenges::UI {

class ChallengesHubScreen;
class TransitionAnimationListener;

/// What every entry of the hub shows: the challenge's mode, difficulty and colours, its locked, unlocked and completed
/// looks, its main reward, its countdowns, and the overlay that announces a new, completed or lost challenge. Taps go
/// to the challenges service; the entry only shows.
class ChallengesEntryController : public Component, public IInjectionReady {
public:
    const ChallengeData* Challenge = nullptr;
    std::string ChallengeSaveId;
    Combat::DifficultyLevel DifficultyLevel = Combat::DifficultyLevel::Easy;

    void OnReady() override;
    void OnDestroy() override;
    virtual void Setup(const ChallengeData& challenge, std::string saveId);
    virtual void SetupCompletedState() {}
    virtual void SetupNewChallengeState();
    virtual void ToggleLockedState(bool unlocked);
    virtual void OnPlayClicked();
    virtual void OnResetClicked();
    /// Where the reward of the match just won flies from.
    virtual RectTransform& GetCurrentRewardTransform() const;
    /// Plays the overlay's animation for that change and ends at its "End"; also when the entry is put away or the
    /// hub closes first, so that whoever waits on it (a grant, a completion) always goes on.
    virtual Task<> PlayTransitionAnimation(TransitionStates state, bool hideAtEnd);
    /// The progress animation after a win; nothing to animate here.
    virtual Task<> Refresh() { return Task<>::Completed(); }

    /// The look of the completed section.
    void CompletedState();
    void UnlockNewChallenge();
    void TransitionStateTriggered(const std::string& eventId);
    void SetupMainReward(RewardDataPtr reward);
    bool IsUnlocked() const;
    template <class T>
    T& GetOrCreateCondition(const Prefab<T>& source) {
        return static_cast<T&>(GetOrCreateCondition(typeid(T), source ? &source.GetTemplate() : nullptr));
    }
    void SetTimerText(std::string_view text);
    /// The hub turns Play off while a result is on its way, and on again once it is recorded.
    void OnPlayInteractChanged(bool interactable);

    RectTransform& GetRect() const { return *GetNode().GetComponent<RectTransform>(); }

    /// The challenge's title in the font and look of its visual data.
    static void ShowTitle(Label& title, const ChallengeData& challenge);

protected:
    void RefreshModeAndDifficulty();
    void RefreshPlayButton();
    /// Whether the challenge's state lets it be played; a kind with its own rules (a timed run) answers for itself.
    virtual bool CanPlay() const;
    /// Whether the live event that the challenge belongs to still runs, by the clock; always for one of no event.
    /// An ended one is not opened, and its free gold is not collected.
    virtual bool IsEventRunning() const { return true; }
    /// Play is off while the service records a result or starts a match, whatever the entry shows.
    bool IsPlayBlocked() const;
    /// The entry or the hub is no longer in sight, so no clip of the overlay will end.
    bool IsOutOfSight() const;
    /// As the hub shows it.
    ChallengeCompletedState GetSavedState() const;
    /// What the entry works out of the state (unlocked, expired) is saved.
    void StoreState(ChallengeCompletedState state) const;

    Inject<ChallengesSave> _challengesSave{this};
    Inject<ChallengesService> _challengesService{this};
    Inject<ChallengesHubScreen> _hub{this};
    Inject<ChallengesUtility> _challengesUtility{this};
    Inject<const ChallengesSettingsData> _settings{this};
    Inject<UIFrame> _uiFrame{this};

    Ref<Box> difficultyBanner;
    Ref<Image> gameModeImage;
    Ref<Label> challengeDesc;
    Ref<Label> gameModeText;
    Ref<Label> stateChangeText;
    Ref<Button> infoPopup;
    Ref<Button> playButton;
    Ref<Button> transitionStateButton;
    Ref<Animator> stateChangeAnimator;
    Ref<TransitionAnimationListener> transitionAnimationListener;
    Ref<Node> timerBubble;
    Ref<Node> expiredBubble;
    Ref<Node> conditionRoot;
    Ref<Node> mainRewardContainer;
    std::vector<Ref<Label>> timerText;
    std::vector<Ref<Node>> lockedContent;
    std::vector<Ref<Node>> unlockedContent;
    std::vector<Ref<Node>> completedContent;
    std::vector<Ref<Graphic>> color1;
    std::vector<Ref<Graphic>> color2;
    std::vector<Ref<Graphic>> color3;
    std::vector<Ref<Graphic>> color4;
    std::vector<Ref<Graphic>> color5;
    std::vector<Ref<Graphic>> color6;
    std::vector<Ref<Graphic>> color7;

    Ref<Rewards::RewardViewController> _mainRewardView;
    std::map<std::type_index, Ref<ChallengeUnlockCondition>> UnlockConditions;
    /// Animations started, and the latest of them that has sent its "End".
    int _transitionStarted = 0;
    int _transitionEnded = 0;
    /// Set by the hub while a result is on its way to the service.
    bool _playBlocked = false;

private:
    ChallengeUnlockCondition& GetOrCreateCondition(const std::type_info& kind, const Template* source);
    void OnServiceBusyChanged();

    DESCRIBE(ChallengesEntryController, (Component), difficultyBanner, gameModeImage, challengeDesc, gameModeText,
             stateChangeText, infoPopup, playButton, transitionStateButton, stateChangeAnimator,
             transitionAnimationListener, timerBubble, expiredBubble, conditionRoot, mainRewardContainer, timerText,
             lockedContent, unlockedContent, completedContent, color1, color2, color3, color4, color5, color6, color7)
};

} // namespace Challenges::UI
