#include "combat/gear/screens/GearMenuScreen.h"

#include "app/shell/saves/PlayerSave.h"
#include "combat/gear/GearUtility.h"
#include "combat/gear/screens/GearInfoScreen.h"
#include "core/audio/AudioData.h"
#include "engine/ui/scroll/ScrollView.h"

namespace Combat {

void GearMenuScreen::OnCreated() {
    _maskTutorial->GetNode().SetActive(false);
    // The menu is made with its scene; its cards are made then too, rather than in the frame that opens it.
    OrderedMap<GearType, int> counts;
    for (const GearData* gear : _gearDatabase->AllGearDatas)
        ++counts[gear->Type];
    for (const auto& [type, count] : counts)
        GetSection(type).Preload(count);
}

void GearMenuScreen::OnOpened() {
    Fill();
}

void GearMenuScreen::OnClosed() {
    _isReady = false;
    ReturnAllCards();
}

void GearMenuScreen::Refresh() {
    ReturnAllCards();
    Fill();
}

void GearMenuScreen::Fill() {
    _playerSave->FlagGearFeatureSeen();
    _activeGearStats->Refresh();
    for (const GearType type : GearUtility::GearTypes) {
        GearEntryController& slot = _activeGearStats->GetSlotCard(type);
        slot.OnPressed.Subscribe(this, [this, type] { JumpToSection(type).Forget(); });
    }

    OrderedMap<GearType, int> total;
    OrderedMap<GearType, int> owned;
    for (const GearType type : GearUtility::GearTypes) {
        total.Set(type, 0);
        owned.Set(type, 0);
    }
    for (const GearData* gear : _gearDatabase->AllGearDatas) {
        const GearEntrySave entry = _gearSave->GetGearEntrySave(gear->Id);
        const Ref<GearEntryController> card = GetSection(gear->Type).TakeCard();
        // Named after its item, for the playtests that tap it.
        card->GetNode().name = gear->Id;
        card->Setup(gear, entry, _gearSave->IsGearEquipped(gear->Id), false);
        card->OnPressed.Subscribe(this, [this, gear] { ShowGearInfoPanel(*gear); });
        card->OnUpgradePressed.Subscribe(this, [this, gear] { TryUpgrade(*gear); });
        ++total[gear->Type];
        if (entry.IsOwned())
            ++owned[gear->Type];
    }
    for (const GearType type : GearUtility::GearTypes)
        GetSection(type).SetUnlockCount(owned[type], total[type]);

    _scrollView->GetNode().GetComponent<RectTransform>()->RebuildNow();
    if (const Ref<GearEntryController> card = _tutorialGear ? FindCard(_tutorialGear->Id) : nullptr)
        PointTutorialAt(*card);

    // A badge says that an empty slot could be filled.
    for (const GearType type : {GearType::Weapon, GearType::Boot, GearType::Chest, GearType::Glove}) {
        const std::string* id = _gearSave->GetEquippedGear().Find(type);
        _activeGearStats->GetSlotCard(type).SetBadgeVisible((!id || id->empty()) && owned[type] > 0);
    }
    _isReady = true;
}

void GearMenuScreen::ReturnAllCards() {
    for (const GearType type : GearUtility::GearTypes)
        GetSection(type).ReturnAll();
}

GearMenuSection& GearMenuScreen::GetSection(GearType gearType) const {
    switch (gearType) {
    case GearType::Boot: return *_bootSection;
    case GearType::Chest: return *_chestSection;
    case GearType::Glove: return *_gloveSection;
    case GearType::Weapon: return *_weaponSection;
    }
    throw std::out_of_range{"gearType"};
}

Ref<GearEntryController> GearMenuScreen::FindCard(const std::string& gearId) const {
    for (const GearType type : GearUtility::GearTypes) {
        for (const Ref<GearEntryController>& card : GetSection(type).GetCardsOut()) {
            if (card && card->GetGearId() == gearId)
                return card;
        }
    }
    return nullptr;
}

Task<> GearMenuScreen::JumpToSection(GearType gearType) {
    GearMenuSection& section = GetSection(gearType);
    _scrollView->GetNode().GetComponent<RectTransform>()->RebuildNow();
    const Ref<RectTransform> heading = section.GetNode().GetComponent<RectTransform>();
    co_await _scrollView->ScrollTo(_scrollView->FindPositionOf(*heading, 0), _autoScrollTime, Ease::Linear);
}

void GearMenuScreen::ShowGearInfoPanel(const GearData& gearData) {
    _uiFrame->Open<GearInfoScreen>(&gearData);
}

void GearMenuScreen::TryUpgrade(const GearData& gearData) {
    if (!_gearUtility->TryUpgrade(gearData))
        return;
    Refresh();
    if (_upgradeSound)
        _upgradeSound->Play();
}

void GearMenuScreen::ShowEquipGearTutorial(const GearData& gear) {
    RunEquipGearTutorial(&gear).Forget();
}

// The card comes to the middle of the view before the finger points at it: a card low in a long section would stay out
// of sight below its heading, under a dimmed tab with nothing to tap.
Task<> GearMenuScreen::RunEquipGearTutorial(const GearData* gear) {
    co_await Wait::Until([this] { return _isReady; });
    const Ref<GearEntryController> card = FindCard(gear->Id);
    if (!card)
        throw std::logic_error{fmt::format("The gear menu has no card for {}", gear->Id)};
    _scrollView->GetNode().GetComponent<RectTransform>()->RebuildNow();
    RectTransform& place = *card->GetNode().GetComponent<RectTransform>();
    co_await _scrollView->ScrollTo(_scrollView->FindPositionOf(place, 0.5f), _autoScrollTime, Ease::Linear);
    if (!card)
        co_return;
    _tutorialGear = gear;
    PointTutorialAt(*card);
}

void GearMenuScreen::PointTutorialAt(GearEntryController& card) {
    // A menu filled again keeps its scroll, which need not show the card.
    _scrollView->ScrollIntoView(*card.GetNode().GetComponent<RectTransform>());
    _maskTutorial->GetNode().SetActive(true);
    _maskTutorial->FitTo(*card.GetNode().GetComponent<RectTransform>(), true);
    // After the card's own handler, which has opened the info screen.
    card.OnPressed.Subscribe(&card, [this, card = Ref{&card}] {
        card->OnPressed.Unsubscribe(card);
        _tutorialGear = nullptr;
        _maskTutorial->GetNode().SetActive(false);
        _uiFrame->Get<GearInfoScreen>()->ShowEquipTutorial();
    });
}

} // namespace Combat
