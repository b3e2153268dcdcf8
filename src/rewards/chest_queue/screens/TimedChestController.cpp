/*
 * Draws one chest slot and keeps its countdown running. A setup call picks the state and stores
 * the chest, `_isTimed` and `_readyTime`; `ShowTime` then works from these at each `Update` and
 * turns a finished countdown into "OPEN" without a new setup. When the save changes, `ReadTimer`
 * fetches the slot's end again. Setups clear `OnPressed`, so whoever listens must subscribe after
 * them.
 */
#include "rewards/chest_queue/screens/TimedChestController.h"

#include "app/configs/ChestQueueConfigs.h"
#include "backend/library/session/Session.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "rewards/chest_queue/ChestQueueUtility.h"

namespace RewardPath {
namespace {

using namespace std::chrono;

void Show(const Ref<Node>& node, bool visible) {
    node->SetActive(visible);
}

} // namespace

// Parts that are zero are left out: 5400 seconds give "1h 30m", 3605 give "1h 5s". Hours do not
// turn into days, so 90000 give "25h", and a duration of zero gives an empty text.
std::string TimedChestController::FormatUnlockDuration(seconds duration) {
    const auto total = duration.count();
    std::string text;
    if (duration >= hours{1})
        text += fmt::format("{}h ", total / 3600);
    if (total / 60 % 60 > 0)
        text += fmt::format("{}m ", total / 60 % 60);
    if (total % 60 > 0)
        text += fmt::format("{}s", total % 60);
    // The hour and minute parts each bring a space for the next part, which is left over when none
    // follows, as in "1h ".
    while (text.ends_with(' '))
        text.pop_back();
    return text;
}

RectTransform& TimedChestController::GetButtonRect() const {
    return *_button->GetNode().GetComponent<RectTransform>();
}

void TimedChestController::Awake() {
    // This subscription lasts across setups, which clear only `OnPressed`.
    _button->OnClick.Subscribe(this, [this] {
        if (OnPressed.HasSubscribers())
            OnPressed.Raise();
    });
}

void TimedChestController::OnReady() {
    _chestQueueSave->OnChanged.Subscribe(this, &TimedChestController::ReadTimer);
}

void TimedChestController::OnDestroy() {
    // Tested because the slot may be destroyed before the save was injected.
    if (_chestQueueSave)
        _chestQueueSave->OnChanged.Unsubscribe(this);
}

// Goes by `_index`, which `ShowFull` sets.
void TimedChestController::ReadTimer() {
    _readyTime = _chestQueueUtility->GetChestTimer(_index);
}

void TimedChestController::SetupEmpty() {
    for (const Ref<Node>& tick : _chestProgressObjects)
        Show(tick, false);
    OnPressed.Clear();
    _chestRewardData = Rewards::ChestRewardData{};
    _isTimed = false;
    _readyTime = {};
    for (const Ref<Node>& part : {_fullGroup, _emptyGroup, _remainingTimeGroup, _unlockNotification})
        Show(part, false);
    ShowTime();
}

void TimedChestController::SetupEmpty(int progress, int maxCount) {
    SetupEmpty();
    Show(_emptyGroup, true);
    // Each tick has a parent that stands for the place and a node of its own for the fill. With 2
    // of 5 matches and 6 laid out, five places show, two of them filled. None are created here, so
    // a larger `maxCount` shows only those laid out.
    for (int i = 0; i < std::ssize(_chestProgressObjects); ++i) {
        const Ref<Node>& tick = _chestProgressObjects[static_cast<std::size_t>(i)];
        Show(tick, i < progress);
        tick->GetParent()->SetActive(i < maxCount);
    }
}

/// A slot whose reward names no chest shows as empty.
bool TimedChestController::ShowFull(const Rewards::ChestRewardData& chest) {
    // Read before the chest is tested, so a slot found empty here knows its place too.
    _index = GetNode().GetSiblingIndex();
    if (!chest.ChestData) {
        SetupEmpty();
        return false;
    }
    Show(_emptyGroup, false);
    Show(_fullGroup, true);
    return true;
}

void TimedChestController::Setup(const Rewards::ChestRewardData& chest) {
    if (!ShowFull(chest))
        return;
    Show(_remainingTimeGroup, false);
    SetBackgrounds(_unlockBg);
    // The full time that the chest will take, since no countdown runs before it is started.
    _infoText->SetText(FormatUnlockDuration(seconds{chest.ChestData->OpenDelaySeconds}));

    OnPressed.Clear();
    _chestRewardData = chest;
    _isTimed = false;
    _readyTime = {};
    _isFirstChest = chest.ChestData->Id == _chestQueueConfigs->GetData().chestQueueSettings.firstChestId;
    _chestIcon->SetSprite(chest.ChestData->ChestVisualData.Icon);
}

void TimedChestController::Setup(const Rewards::ChestRewardData& chest, UtcTime readyTime) {
    if (!ShowFull(chest))
        return;
    const std::int64_t now = Halyx::Session::GetTime();
    // Unknown server time, which is 0, never counts as opened. At the exact second of the end this
    // is still false, but `ShowTime` below already takes that as ready and switches the slot over.
    const bool opened = now >= 1 && UtcTime{seconds{now}} > _chestQueueUtility->GetChestTimer(_index);
    SetBackgrounds(opened ? _openBg : _unlockBg);
    Show(_remainingTimeGroup, !opened);

    OnPressed.Clear();
    _chestRewardData = chest;
    _isTimed = true;
    _readyTime = readyTime;
    _chestIcon->SetSprite(chest.ChestData->ChestVisualData.Icon);
    ShowTime();
}

void TimedChestController::Update() {
    ShowTime();
}

void TimedChestController::ShowTime() {
    if (!_chestRewardData.ChestData)
        return;
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0 && !_isFirstChest) {
        _remainingTimeText->SetText("NO INTERNET!");
        return;
    }
    // The first chest goes by its own end, so that it opens without a connection.
    const UtcTime reference = _isFirstChest ? _readyTime : UtcTime{seconds{now}};
    if (!_isTimed) {
        // The hint to start a chest shows only if no slot is still counting down, as one chest
        // unlocks at a time. A timer that is not set is at the epoch and so counts as over; a
        // single slot that ends half an hour from now hides the hint.
        bool noneUnlocking = true;
        for (int slot = 0; slot < ChestQueue::ChestQueueUtility::MaxSlots; ++slot)
            noneUnlocking = noneUnlocking && reference >= _chestQueueUtility->GetChestTimer(slot);
        Show(_unlockNotification, noneUnlocking);
        return;
    }
    // Also reached by a chest finished for gems: its end is at the epoch, and `_isTimed` keeps it
    // from passing for one that was never started.
    if (reference >= _readyTime) {
        Show(_remainingTimeGroup, false);
        _infoText->SetText("OPEN");
        SetBackgrounds(_openBg);
        return;
    }
    // Rounded down to whole seconds, as in the popup, so both read alike.
    _remainingTimeText->SetText(TimeSpanExtensions::ToCountdownText(floor<seconds>(_readyTime - reference)));
    _infoText->SetText("FINISH NOW");
}

void TimedChestController::SetBackgrounds(const Sprite* sprite) const {
    for (const Ref<Image>& image : _backgroundImages)
        image->SetSprite(sprite);
}

} // namespace RewardPath
