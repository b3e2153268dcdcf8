#pragma once

#include "engine/ui/Ui.h"
#include "rewards/kinds/ItemRewards.h"

namespace App {
class ChestQueueConfigs;
}
namespace ChestQueue {
class ChestQueueSave;
class ChestQueueUtility;
} // namespace ChestQueue

namespace RewardPath {

/// One chest slot of the landing screen: empty with the matches towards the next chest, a chest that waits to be
/// started, one that is unlocking with its countdown, or one that is ready to open. The landing screen sets the slots
/// up after every change and decides what a tap does.
///
/// A slot takes its index from its place among its siblings, so the slots stand in a row of their own, in slot order.
class TimedChestController : public Component, public IInjectionReady {
public:
    /// Cleared by every setup.
    Event<> OnPressed;

    /// Shows nothing.
    void SetupEmpty();
    /// An empty slot with a tick for each match counted towards the next chest.
    void SetupEmpty(int progress, int maxCount);
    /// A chest that waits to be started.
    void Setup(const Rewards::ChestRewardData& chest);
    /// A chest that unlocks until `readyTime`.
    void Setup(const Rewards::ChestRewardData& chest, UtcTime readyTime);

    /// Where the landing screen's chest tutorial points.
    RectTransform& GetButtonRect() const;
    const Rewards::ChestData* GetChest() const { return _chestRewardData.ChestData; }
    int GetIndex() const { return _index; }

    /// "1h 30m", "45s": how long a chest takes to unlock.
    static std::string FormatUnlockDuration(std::chrono::seconds duration);

    void Awake() override;
    void OnReady() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ShowFull(const Rewards::ChestRewardData& chest);
    void ReadTimer();
    void ShowTime();
    void SetBackgrounds(const Sprite* sprite) const;

    Inject<ChestQueue::ChestQueueSave> _chestQueueSave{this};
    Inject<App::ChestQueueConfigs> _chestQueueConfigs{this};
    Inject<ChestQueue::ChestQueueUtility> _chestQueueUtility{this};

    Ref<Button> _button;
    Ref<Image> _chestIcon;
    Ref<Node> _emptyGroup;
    Ref<Node> _fullGroup;
    Ref<Node> _unlockNotification;
    Ref<Node> _remainingTimeGroup;
    Ref<Label> _remainingTimeText;
    Ref<Label> _infoText;
    std::vector<Ref<Node>> _chestProgressObjects;
    std::vector<Ref<Image>> _backgroundImages;
    const Sprite* _unlockBg = nullptr;
    const Sprite* _openBg = nullptr;

    Rewards::ChestRewardData _chestRewardData;
    /// Set by the timed setup. Not told by the end time, which a chest finished for gems has at the epoch.
    bool _isTimed = false;
    UtcTime _readyTime{};
    int _index = 0;
    bool _isFirstChest = false;

    DESCRIBE(TimedChestController, (Component), _button, _chestIcon, _emptyGroup, _fullGroup, _unlockNotification,
             _remainingTimeGroup, _remainingTimeText, _infoText, _chestProgressObjects, _backgroundImages, _unlockBg,
             _openBg)
};

} // namespace RewardPath
