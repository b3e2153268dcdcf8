/*
 * Fills the item panel from the save and the item's data, and passes equip and upgrade presses on.
 * Show does all the drawing: opening calls it, and Refresh repeats it while the screen is open, as
 * after an upgrade. Within it ShowLevelAndUpgrade has to run before the stat lines, because it
 * decides canUpgrade, which picks their colours. Closing and upgrading also refresh the gear menu,
 * so that its cards follow the save.
 */
#include "combat/gear/screens/GearInfoScreen.h"

#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/EquipGearTutorial.h"
#include "combat/gear/GearUtility.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "combat/passives/PassiveData.h"
#include "combat/stats/ServeData.h"
#include "core/audio/AudioData.h"
#include "engine/tween/Tweens.h"

namespace Combat {
namespace {

void Play(const Core::AudioData* sound) {
    if (sound)
        sound->Play();
}

} // namespace

// The sign is written by hand only for gains, as a negative number brings its own: 5 gives "+5"
// and -3 gives "-3". Grey stands for a change that can't be bought now; otherwise gains are green
// and losses red.
std::string GearInfoScreen::FormatDifference(int diff, bool canUpgrade) {
    if (diff == 0)
        return "<color=white>-";
    if (!canUpgrade)
        return diff > 0 ? fmt::format("<color=#919191>+{}", diff) : fmt::format("<color=#919191>{}", diff);
    return diff > 0 ? fmt::format("<color=#9EFF00FF>+{}", diff) : fmt::format("<color=#FF4000FF>{}", diff);
}

void GearInfoScreen::StatDisplay::SetStat(const GearData& item, const GearEntrySave& entry, bool canUpgrade) {
    // The format has to be kept before the first SetText, which overwrites the placeholder; later
    // calls reuse the kept copy.
    if (!valueFormat)
        valueFormat = valueText->GetText();
    const int level = entry.IsOwned() ? entry.Level : 1;
    // Both levels are cut to whole numbers before they are subtracted, so the difference always
    // agrees with the values shown: 10.6 rising to 11.2 reads 10 and +1.
    const int value = static_cast<int>(item.GetStatAtLevel(Stat, level));
    valueText->SetText(fmt::format(fmt::runtime(*valueFormat), value));
    // At the top level there is no next value to look up, so the line shows a dash and stays only
    // if the stat is above 0.
    if (entry.Level >= item.Tier->GetMaxLevel()) {
        differenceText->SetText(FormatDifference(0, canUpgrade));
        root->SetActive(value > 0);
        return;
    }
    const int diff = static_cast<int>(item.GetStatAtLevel(Stat, level + 1)) - value;
    // A stat that is 0 now but grows with the next level still gets its line.
    root->SetActive(diff > 0 || value > 0);
    differenceText->SetText(FormatDifference(diff, canUpgrade));
}

void GearInfoScreen::OnCreated() {
    _maskTutorial->GetNode().SetActive(false);
    _equipButton->OnClick.Subscribe(this, &GearInfoScreen::TryEquip);
    _upgradeButton->OnClick.Subscribe(this, &GearInfoScreen::Upgrade);
    for (const Ref<Button>& close : _closeButtons)
        close->OnClick.Subscribe(this, &GearInfoScreen::Close);
}

void GearInfoScreen::OnOpened() {
    Show();
}

void GearInfoScreen::OnClosed() {
    Play(_closeSound);
    RefreshGearMenu();
}

void GearInfoScreen::Refresh() {
    // Parameters is tested as well because Show dereferences it at once.
    if (IsOpened() && Parameters)
        Show();
}

void GearInfoScreen::Show() {
    const GearData& item = *Parameters;
    _gearSave->MarkGearAsSeen(item.Id);
    if (!_levelFormat)
        _levelFormat = _levelText->GetText();
    if (!_costFormat)
        _costFormat = _upgradeCostText->GetText();

    const GearEntrySave entry = _gearSave->GetGearEntrySave(item.Id);
    const bool equipped = _gearSave->IsGearEquipped(item.Id);
    _gearCard->Setup(&item, entry, equipped, false);
    _gearCard->SetInfoVisible(false);

    _levelText->SetText(fmt::format(fmt::runtime(*_levelFormat), entry.Level));
    _nameText->SetText(item.NameKey);
    _descriptionText->SetText(item.DescKey);
    _equippedMarker->SetActive(equipped);
    _equipButton->GetNode().SetActive(!equipped);
    _equipButton->interactable = entry.IsOwned();

    // Has to start as false: ShowLevelAndUpgrade leaves it untouched for an item at its top level.
    bool canUpgrade = false;
    ShowLevelAndUpgrade(entry, canUpgrade);
    for (StatDisplay* line : {&_healthStat, &_attackStat, &_bonusAttackStat, &_serviceStat})
        line->SetStat(item, entry, canUpgrade);
    ShowAbilityAndPassive();
    ShowServe();
    Play(_openSound);
}

void GearInfoScreen::ShowLevelAndUpgrade(const GearEntrySave& entry, bool& canUpgrade) {
    const GearTierData& tier = *Parameters->Tier;
    _progressRoot->SetActive(true);
    if (entry.Level >= tier.GetMaxLevel()) {
        _upgradeButton->GetNode().SetActive(false);
        _progressText->SetText("MAX");
        _progressSlider->SetValueWithoutNotify(1);
        return;
    }
    // The return above guarantees that the level asked for is no higher than the tier's maximum.
    const GearTierUpgradeCostData cost = *tier.GetUpgradeCostForLevel(entry.Level + 1);
    const float gold = _currencySave->GetValue(_currencyDatabase->Gold()->Uid);
    // Copies and gold must both suffice, and having exactly the cost is enough. The button is
    // hidden, not just disabled, when either falls short.
    canUpgrade = entry.Copies >= cost.CopiesCost && gold >= static_cast<float>(cost.GoldCost);
    _upgradeButton->GetNode().SetActive(canUpgrade);
    _upgradeButton->interactable = canUpgrade;
    _upgradeCostText->SetText(fmt::format(fmt::runtime(*_costFormat), cost.GoldCost));
    _progressText->SetText(fmt::format("{}/{}", entry.Copies, cost.CopiesCost));
    // With 3 copies of the 4 needed the bar stands at 0.75.
    _progressSlider->SetValueWithoutNotify(static_cast<float>(entry.Copies) / static_cast<float>(cost.CopiesCost));
}

void GearInfoScreen::ShowAbilityAndPassive() {
    const GearData& item = *Parameters;
    _abilityRoot->SetActive(item.Ability != nullptr);
    if (item.Ability) {
        _abilityIcon->SetSprite(item.Ability->Icon);
        _abilityNameText->SetText(item.Ability->Title);
        _abilityDescriptionText->SetText(item.Ability->Description);
    }
    _passiveRoot->SetActive(item.Passive != nullptr);
    if (item.Passive) {
        _passiveIcon->SetSprite(item.Passive->Icon);
        _passiveNameText->SetText(item.Passive->Title);
        _passiveDescriptionText->SetText(item.Passive->GetDescription());
    }
}

void GearInfoScreen::ShowServe() {
    const Game::ServeData* serve = Parameters->Serve;
    _serveRoot->SetActive(serve != nullptr);
    if (!serve)
        return;

    // Two colour keys a band of strength, moved to where the serve puts that band.
    std::vector<Gradient::Key> keys = _serveStrengthBar->gradient.GetKeys();
    for (const Game::ServeType type :
         {Game::ServeType::Weak, Game::ServeType::Regular, Game::ServeType::Strong, Game::ServeType::Insane}) {
        // Each type owns two neighbouring keys, so the type with value 1 moves keys 2 and 3. Keys
        // are moved but not added: a band whose pair isn't in the gradient is skipped.
        const auto band = static_cast<std::size_t>(type) * 2;
        const FloatRange range = serve->GetNormalizedStrengthByServeType(type);
        if (band + 1 < keys.size()) {
            keys[band].time = range.min;
            keys[band + 1].time = range.max;
        }
    }
    _serveStrengthBar->gradient = Gradient{std::move(keys)};

    // The arrow points from slow on the left to fast on the right; with a single speed among all serves, straight up.
    const float slowest = _serveDatabase->GetSlowestServeSpeed();
    const float fastest = _serveDatabase->GetFastestServeSpeed();
    // The serve's top speed is placed between the extremes of all serves. With extremes 1 and 2, a
    // speed of 1.5 gives 0.5 and an angle of 0; the slowest gives 90 and the fastest -90.
    const float speed = fastest > slowest ? (serve->SpeedMultiplierRange.max - slowest) / (fastest - slowest) : 0.5f;
    // A turn still running from an earlier Show is ended first, so that it can't go on moving the
    // arrow after the reset to the slow end.
    Tweens::Complete(_serveSpeedArrow);
    _serveSpeedArrow->SetLocalRotation(Math::FromEuler({0, 0, 90}));
    Tweens::RotateLocal(_serveSpeedArrow, Math::FromEuler({0, 0, (1 - speed) * 180 - 90}), 0.5f).SetEase(Ease::OutBack);

    _serveNameText->SetText(serve->Title);
    _serveDescriptionText->SetText(serve->Description);
}

void GearInfoScreen::TryEquip() {
    const GearData& item = *Parameters;
    // Checked here too, since this method is public and can be called without the button, which is
    // disabled for items not owned.
    if (!_gearSave->GetGearEntrySave(item.Id).IsOwned())
        return;
    Play(_equipSound);
    _gearSave->EquipGear(item);
    Close();
}

void GearInfoScreen::Upgrade() {
    if (!_gearUtility->TryUpgrade(*Parameters))
        return;
    // The card is set up again before its feedback plays, so the effect runs on the new level.
    Refresh();
    RefreshGearMenu();
    Play(_upgradeSound);
    _gearCard->UpgradeFeedback();
}

void GearInfoScreen::ShowEquipTutorial() {
    // After `TryEquip`, which was subscribed first.
    _equipButton->OnClick.Subscribe(_equipButton, [this] {
        _equipButton->OnClick.Unsubscribe(_equipButton);
        _maskTutorial->GetNode().SetActive(false);
        _equipGearTutorial->Finish();
    });
    _maskTutorial->GetNode().SetActive(true);
    _maskTutorial->FitTo(*_equipButton->GetNode().GetComponent<RectTransform>(), true);
}

void GearInfoScreen::RefreshGearMenu() const {
    // A closed menu needs nothing, as it fills its cards afresh when it opens.
    if (_uiFrame->IsOpened<GearMenuScreen>())
        _uiFrame->Get<GearMenuScreen>()->Refresh();
}

} // namespace Combat
