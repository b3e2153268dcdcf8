#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Main {

/// The full-screen wipe in front of matchmaking and the menu's scene changes. What is behind it may change while the
/// screen is covered.
class TransitionView : public Component {
public:
    /// The cover lasts this long before `onReady`, and the whole wipe this long before `onComplete`.
    static constexpr double CoverSeconds = 0.2;
    static constexpr double WipeSeconds = 2.2;

    void Start() override;

    /// Either callback may be empty. A wipe already under way is abandoned, and its callbacks never run.
    void PlayTransition(std::function<void()> onReady, std::function<void()> onComplete);

private:
    Routine Play(std::function<void()> onReady, std::function<void()> onComplete);

    Ref<Node> animRoot;
    Ref<Graphic> bg;
    /// One is drawn for each wipe.
    std::vector<Color> colors;

    DESCRIBE(TransitionView, (Component), animRoot, bg, colors)
};

} // namespace Main
