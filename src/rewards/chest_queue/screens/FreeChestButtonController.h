#pragma once

#include "engine/animation/Animator.h"
#include "rewards/chest_queue/screens/FreeChestProgress.h"

// clang-format off
namespace App { struct FeatureDatabase; }
namespace ChestQueue { class ChestQueueSave; struct ChestQueueDatabase; }
namespace App { class IRoadUnlocks; }
namespace Rewards { struct ChestData; struct ChestDatabase; }
// clang-format on

namespace Main {

/// The matches towards the next chest as a row of ticks, with the picture of a chest that is drawn once and kept.
///
/// Kept on purpose: a tap at the goal only draws (or keeps) the chest that it shows. It grants nothing and leaves the
/// counter alone, since the chest slots give the chests; no screen shows the button.
class FreeChestButtonController : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void Start() override;

    /// The shine of the last filled tick, for the menu's clips.
    void PlayNewTick();
    /// The chest stored as the next free one, drawn by weight when none is stored or the stored one is gone.
    const Rewards::ChestData& ChooseNextFreeChest();

private:
    void Tap();
    void Refresh();

    Inject<ChestQueue::ChestQueueSave> _chestQueueSave{this};
    Inject<const ChestQueue::ChestQueueDatabase> _chestQueueDatabase{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};

    std::vector<Ref<Image>> _chestIcon;
    Ref<Button> _button;
    Ref<FreeChestProgress> _tickTemplate;
    /// What the laid-out tick is made from, for the copies beside it.
    Prefab<FreeChestProgress> _tickSource;
    Ref<Image> _buttonBg;
    const Sprite* _claimableBg = nullptr;
    const Sprite* _unclaimableBg = nullptr;
    Ref<Label> _unlockText;
    std::vector<Ref<Node>> _lockedContent;
    Ref<Animator> _chestAnimator;
    Ref<Node> _openLabel;

    std::vector<Ref<FreeChestProgress>> _ticks;

    DESCRIBE(FreeChestButtonController, (Component), _chestIcon, _button, _tickTemplate, _tickSource, _buttonBg,
             _claimableBg, _unclaimableBg, _unlockText, _lockedContent, _chestAnimator, _openLabel)
};

} // namespace Main
