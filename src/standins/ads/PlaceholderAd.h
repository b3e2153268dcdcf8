#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Standins {

/// What fills the screen in place of a real ad. As on a phone, the game stands still behind it.
class PlaceholderAd : public Component {
public:
    enum class Kind { Interstitial, AppOpen, Promotion, Rewarded };

    Event<> OnClicked;
    /// Only a rewarded ad raises it, once it has been watched to its end.
    Event<> OnRewardEarned;
    /// The game is running again by then.
    Event<> OnClosed;

    static Ref<PlaceholderAd> Open(Kind kind);

    void Awake() override;
    void Update() override;
    void OnDestroy() override { ResumeGame(); }

private:
    float GetLength() const;
    void ShowProgress();
    void Close();
    void ResumeGame();

    Ref<Label> kindText;
    Ref<Label> statusText;
    Ref<Label> noteText;
    Ref<ProgressBar> progressBar;
    Ref<Button> pictureButton;
    Ref<Button> closeAdButton;
    Ref<Button> finishAdButton;
    Ref<Node> ball;

    Kind _kind = Kind::Interstitial;
    float _watched = 0;
    /// The game stands still behind the ad, even in the middle of its own slow motion.
    std::optional<Time::Freeze> _gameFreeze;

    DESCRIBE(PlaceholderAd, (Component), kindText, statusText, noteText, progressBar, pictureButton, closeAdButton,
             finishAdButton, ball)
};

} // namespace Standins
