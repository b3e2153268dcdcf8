/*
 * Draws one gear card and runs its copy count and upgrade effect. Setup stores the item and a copy
 * of its entry, then shows either the owned state, through ShowOwnedProgress, or how to unlock the
 * item. AnimateProgress works from that stored item and entry, so it has to come after Setup,
 * which also stops a count still running. The card does not follow the save: after a change it
 * must be set up again. Clicks reach the owner through two events, which every setup clears.
 */
#include "combat/gear/screens/GearEntryController.h"

#include "app/economy/CurrencyDatabase.h"
#include "combat/passives/PassiveData.h"
#include "engine/tween/Tweens.h"

namespace Combat {
namespace {

/// The copies text's looks: a count, and the "NEW!" of a first copy.
constexpr const char* DuplicateCountStyle = "<style=duplicate_count>";
constexpr const char* NormalStyle = "<style=normal>";

// Lets a card leave out parts that it has no use for: an unset reference is skipped.
void Show(const Ref<Node>& node, bool visible) {
    if (node)
        node->SetActive(visible);
}

// The format is authored text known only at run time, hence fmt::runtime; one that fmt cannot
// parse throws.
std::string FormatWith(const std::string& format, auto value) {
    return fmt::format(fmt::runtime(format), value);
}

} // namespace

void GearEntryController::Awake() {
    // The feedback comes second on purpose: a handler that sets the card up again hides the
    // upgrade effect, and UpgradeFeedback then shows it.
    _upgradeButton->OnClick.Subscribe(this, [this] {
        OnUpgradePressed.Raise();
        UpgradeFeedback();
    });
    // Bound once to the button and passed on through OnPressed, so clearing that event in Setup
    // leaves this link in place.
    _cardButton->OnClick.Subscribe(this, [this] { OnPressed.Raise(); });
}

void GearEntryController::Setup(const GearData* data, const GearEntrySave& entrySave, bool isEquipped,
                                bool rewardScreen) {
    if (!data) {
        SetupEmpty();
        return;
    }
    _data = data;
    _gearId = data->Id;
    _entry = entrySave;
    OnPressed.Clear();
    OnUpgradePressed.Clear();
    // Must run before any SetText on the level or cost label, while they still hold their authored
    // text.
    TakeFormats();
    // A count left running would write the last item's numbers over the new ones.
    _countRoutine.Stop();

    ShowIcons(data->Icon, true);
    _background->SetGradient(data->Tier->GearBgColor1, data->Tier->GearBgColor2);

    Show(_levelRoot, true);
    _levelText->SetText(FormatWith(*_levelFormat, entrySave.Level));
    Show(_infoRoot, true);
    Show(_activeContent, entrySave.IsOwned());
    Show(_inactiveContent, !entrySave.IsOwned());
    Show(_emptyContent, false);
    Show(_upgradeEffect, false);
    Show(_newTag, entrySave.IsNew);
    Show(_badge, false);

    // A card is set up for one item after another, so a mark of what the last one brought must not linger.
    ShowMarks(_abilityImages, data->Ability ? data->Ability->Icon : nullptr);
    ShowMarks(_passiveImages, data->Passive ? data->Passive->Icon : nullptr);

    if (entrySave.IsOwned()) {
        Show(_equippedFrame, isEquipped);
        Show(_unlockInfoRoot, false);
        ShowOwnedProgress(entrySave, rewardScreen);
    } else {
        // An item not owned gets no frame, whatever `isEquipped` says.
        Show(_equippedFrame, false);
        Show(_upgradeRoot, false);
        Show(_progressRoot, false);
        _unlockInfoText->SetText(data->UnlockKey);
        Show(_unlockInfoRoot, true);
    }
}

void GearEntryController::ShowOwnedProgress(const GearEntrySave& entry, bool rewardScreen) {
    const GearTierData& tier = *_data->Tier;
    // Also keeps the dereference below valid, since there is no cost beyond the last level. In a
    // tier with 5 costs, level 5 shows "MAX" and level 4 reads the fifth entry.
    if (entry.Level >= tier.GetMaxLevel()) {
        Show(_upgradeRoot, false);
        _progressText->SetText("MAX");
        _progressSlider->SetValueWithoutNotify(1);
        Show(_progressRoot, true);
        return;
    }
    const GearTierUpgradeCostData cost = *tier.GetUpgradeCostForLevel(entry.Level + 1);
    if (allowUpgrade && entry.Copies >= cost.CopiesCost) {
        Show(_progressRoot, false);
        _costText->SetText(FormatWith(*_costFormat, cost.GoldCost));
        // With enough copies but too little gold, the button and its price are still shown, only
        // not clickable.
        _upgradeButton->interactable =
            _currencySave->GetValue(_currencyDatabase->Gold()->Uid) >= static_cast<float>(cost.GoldCost);
        Show(_upgradeRoot, true);
        return;
    }
    Show(_upgradeRoot, false);
    // Ownership uses up the first copy, so an owned item with 0 copies on a reward screen is taken
    // as just received and reads "NEW!". Otherwise 4 copies at a cost of 10 read "4/10" with the
    // bar at 0.4.
    ShowCopies(entry.Copies, cost.CopiesCost, rewardScreen && entry.Copies == 0);
    Show(_progressRoot, true);
}

void GearEntryController::ShowCopies(int copies, int copiesCost, bool newReward) {
    // The first child is the bar's arrow, which says that more copies lead to the next level.
    if (_progressText->GetNode().GetChildCount() > 0)
        _progressText->GetNode().GetChild(0).SetActive(!newReward);
    _progressText->SetText(newReward ? fmt::format("{}NEW!", NormalStyle)
                                     : fmt::format("{}{}/{}", DuplicateCountStyle, copies, copiesCost));
    _progressSlider->SetValueWithoutNotify(static_cast<float>(copies) / static_cast<float>(copiesCost));
}

void GearEntryController::SetupEmpty() {
    _data = nullptr;
    _gearId.clear();
    _entry = {};
    OnPressed.Clear();
    OnUpgradePressed.Clear();
    _countRoutine.Stop();
    ShowIcons(nullptr, false);
    // The lock of an item not owned would say that the slot itself is locked.
    for (const Ref<Node>& part :
         {_levelRoot, _equippedFrame, _infoRoot, _newTag, _badge, _upgradeEffect, _inactiveContent})
        Show(part, false);
    Show(_emptyContent, true);
    Show(_activeContent, false);
}

// Runs Setup with an empty entry, which draws the item as not owned at level 0, and then turns
// that look round: active content on, lock, level and info off. The order matters, as Setup would
// undo these changes. `allowUpgrade` stays off for later setups of the same card.
void GearEntryController::SetupDisplayOnly(const GearData& data) {
    allowUpgrade = false;
    Setup(&data, {}, false, false);
    _levelText->SetText("");
    // Its backing would be an empty tag.
    Show(_levelRoot, false);
    Show(_activeContent, true);
    Show(_inactiveContent, false);
    Show(_infoRoot, false);
}

void GearEntryController::SetInfoVisible(bool visible) {
    Show(_infoRoot, visible);
}

void GearEntryController::SetBadgeVisible(bool visible) {
    Show(_badge, visible);
}

void GearEntryController::AnimateProgress(int from, int to) {
    if (!_data || _entry.Level >= _data->Tier->GetMaxLevel())
        return;
    // An item at level 0 counts towards the single copy that makes it owned.
    const int copiesCost = _data->Tier->GetUpgradeCostForLevel(_entry.Level + 1)->CopiesCost;
    _countRoutine.Stop();
    // The start is kept between 0 and `to`, so a count never runs backwards: from 7 to 5 starts at
    // 5. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    _countRoutine = StartRoutine(CountCopies(std::clamp(from, 0, std::max(to, 0)), to, copiesCost));
}

Routine GearEntryController::CountCopies(int from, int to, int copiesCost) {
    const auto fraction = [copiesCost](int count) {
        return static_cast<float>(count) / static_cast<float>(copiesCost);
    };
    const auto showCount = [&](int count) {
        _progressText->SetText(fmt::format("{}{}/{}", DuplicateCountStyle, count, copiesCost));
    };
    _progressSlider->SetValueWithoutNotify(fraction(from));
    showCount(from);
    _progressFlash->color = Color::White.WithAlpha(0);
    _progressFlash->GetNode().SetActive(true);
    co_await Wait::Seconds(0.5f);

    float delay = 0.02f;
    if (_countSound && from < to)
        _countSound->Play();
    // Also when the card is set up again or put away in the middle of the count.
    const ScopeExit silence{[sound = _countSound] {
        if (sound)
            sound->Stop();
    }};
    const Ref<Node> textNode = &_progressText->GetNode();
    // Stops short of `to`, which is written after the loop: from 3 to 6 steps through 3, 4 and 5,
    // then settles on 6.
    for (int count = from, step = 0; count < to; ++count, ++step) {
        showCount(count);
        // Finishes the last step's tweens first, so that a new shake or punch starts from the
        // text's resting place and size and does not add up.
        Tweens::Complete(_progressSlider);
        Tweens::Complete(textNode);
        Tweens::Complete(_progressFlash);
        _progressFlash->color = Color::White;
        // The text shakes while copies are still lacking and punches once the cost is reached.
        if (count < copiesCost)
            Tweens::ShakePosition(textNode, Vec3{5, 5, 0}, delay * 0.85f, {.vibrato = 20, .fadeOut = false})
                .SetEase(Ease::OutQuad);
        else
            Tweens::PunchScale(textNode, Vec3{0.25f}, delay * 0.45f, 1, 1);
        Tweens::Fade(_progressFlash, 0, delay * 0.75f).SetEase(Ease::InExpo);
        Tweens::FillTo(_progressSlider, fraction(count), delay * 0.75f).SetEase(Ease::OutExpo);
        // The wait grows from 0.02 to 0.025 seconds over the first five steps and then holds. The
        // tweens take a fraction of it, so they are made to end within their step.
        delay = 0.02f + 0.005f * std::min(static_cast<float>(step) / 5, 1.0f);
        co_await Wait::Seconds(delay);
    }
    showCount(to);
    _progressSlider->SetValueWithoutNotify(fraction(to));
}

void GearEntryController::UpgradeFeedback() {
    // On quick repeated clicks, a punch begun in the middle of another would take the swollen size
    // as its base.
    Tweens::Complete(_activeContent);
    Tweens::PunchScale(_activeContent, Vec3{0.25f}, 0.4f, 5, 1).SetEase(Ease::OutBounce);
    // Switched off first, so that an effect still on from the last upgrade is activated afresh.
    Show(_upgradeEffect, false);
    Show(_upgradeEffect, true);
}

void GearEntryController::TakeFormats() {
    // Taken only once: after the first Setup the label holds a finished number, not a format.
    if (!_levelFormat)
        _levelFormat = _levelText->GetText();
    if (!_costFormat)
        _costFormat = _costText->GetText();
}

// Without an icon the images are only hidden and keep their old sprite, which is replaced before
// they are shown again.
void GearEntryController::ShowMarks(const std::vector<Ref<Image>>& images, const Sprite* icon) {
    for (const Ref<Image>& image : images) {
        image->GetNode().SetActive(icon != nullptr);
        if (icon)
            image->SetSprite(icon);
    }
}

void GearEntryController::ShowIcons(const Sprite* icon, bool enabled) {
    for (const Ref<Image>& image : _iconImages) {
        image->SetSprite(icon);
        image->SetEnabled(enabled);
    }
}

} // namespace Combat
