#pragma once

#include "app/Prelude.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"

// clang-format off
namespace Main { class BackgroundControllerCostume; }
// clang-format on

namespace Events::WinStreakPath::UI {

/// The runner on the path: the player's character in its costume, with a bubble that counts the streak. It runs
/// along a stretch, swings at a node's gate when it arrives, and cheers otherwise.
class ProgressController : public Component {
public:
    enum class CursorState : std::int32_t { Left = 0, Right = 1 };

    void OnEnable() override;
    void OnDisable() override;

    /// The side of the runner that the bubble stands on, away from the other branch of a fork.
    void SetCursorState(CursorState state);
    void SetProgressWinCount(int count);
    void SetCursorVisible(bool visible);

    void OnMoveStart();
    void OnMoveOver(float target);

private:
    Routine PlayModelAnimation(std::string state);

    Inject<Main::BackgroundControllerCostume> _preview{this, "Matchmaking"};

    Ref<Node> cursorContainer;
    Ref<Node> leftCursor;
    Ref<Node> rightCursor;
    std::vector<Ref<Label>> countTexts;
    Ref<Node> modelRoot;
    Ref<RawImage> previewImage;
    const AudioData* gateBreakSound = nullptr;
    const AudioData* footstepSound = nullptr;

    DESCRIBE(ProgressController, (Component), cursorContainer, leftCursor, rightCursor, countTexts, modelRoot,
             previewImage, gateBreakSound, footstepSound)
};

} // namespace Events::WinStreakPath::UI
