/*
 * Turns the state of five tabs into open and closed screens, and keeps their locks and badges up
 * to date. A tab raises its handler with its new state, and the handler opens or closes the screen
 * through the frame. Opening the bar wires the handlers once, subscribes to the saves and the
 * shop, then recomputes locks and badges; closing it calls the same handlers with false, leaving
 * the toggles alone. Badges and locks both read the reward path's unlock info, so neither depends
 * on the other's refresh having run.
 */
#include "menu/navigation/NavbarScreen.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/FeatureData.h"
#include "app/prefs/IUserPrefs.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "combat/gear/GearSave.h"
#include "combat/gear/GearUtility.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "menu/landing/MainMenuScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/customization/screens/CustomizationScreen.h"
#include "shop/catalogue/ShopService.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Main {

namespace {

/// The daily offers' event that the store showed when it was last opened.
const std::string SeenOfferIdKey = "CurrentOfferId";

// Asks the frame before acting, so a repeated state does nothing. That matters because a tab
// raises its state again when it is enabled, and OnClosed passes false for tabs that were off
// already.
template <class Screen>
void Switch(UIFrame& frame, bool on) {
    if (on) {
        if (!frame.IsOpened<Screen>())
            frame.Open<Screen>();
    } else if (frame.IsOpened<Screen>())
        frame.Close<Screen>();
}

} // namespace

void NavbarScreen::OnCreated() {
    mainToggle->Toggle(true);
}

// The flag outlives closing the bar: without it each further opening would subscribe the handlers
// again, and one switch of a tab would run them several times.
void NavbarScreen::WireTabs() {
    if (_isReady)
        return;
    mainToggle->AddListener(this, &NavbarScreen::MainToggled);
    gearToggle->AddListener(this, &NavbarScreen::GearToggled);
    storeToggle->AddListener(this, &NavbarScreen::StoreToggled);
    customizationToggle->AddListener(this, &NavbarScreen::CustomizationToggled);
    _isReady = true;
    eventToggle->AddListener(this, &NavbarScreen::ChallengesToggled);
}

void NavbarScreen::OnOpened() {
    WireTabs();
    RefreshGearBadge();
    // These three save subscriptions are renewed at each opening and dropped in OnClosed; the two
    // shop subscriptions below are dropped in OnDisable. A subscription added here needs its
    // counterpart in one of them.
    _playerSave->OnChanged.Subscribe(this, &NavbarScreen::RefreshGearBadge);
    _gearSave->OnChanged.Subscribe(this, &NavbarScreen::RefreshGearBadge);
    RefreshChallengesBadge();
    _challengesSave->OnChanged.Subscribe(this, &NavbarScreen::RefreshChallengesBadge);
    _shopService->FreeItemCountChanged.Subscribe(this, &NavbarScreen::OnFreeItemCountChanged);
    _shopService->OnDailyOffersReady.Subscribe(this, &NavbarScreen::OnDailyOffersReady);
    RefreshLocks();
    RefreshStoreBadge();
}

void NavbarScreen::RefreshLocks() {
    LockTab(*gearToggle, _featureDatabase->Gear, *gearLockedContent, gearLockedText);
    LockTab(*storeToggle, _featureDatabase->Shop, *shopLockedContent, shopLockedText);
    LockTab(*eventToggle, _featureDatabase->Challenges, *eventLockedContent, eventLockedText);
    LockTab(*customizationToggle, _featureDatabase->Customization, *customizationLockedContent,
            customizationLockedText);
}

// The same requirement feeds both the message and the label: at 300 trophies the tab's message is
// "Unlocked at 300 trophies", and the label shows the trophy sprite followed by 300. The text is
// set even when the feature is unlocked; only the overlay's visibility follows the lock.
void NavbarScreen::LockTab(NavbarToggle& tab, const FeatureData* feature, Node& lockedContent,
                           OptionalRef<Label> lockedText) {
    const auto* unlock = _rewardPathUnlockInfo->GetFeatureUnlockInfo(feature);
    // A feature that the road does not hold stays locked, and says so without a number.
    const std::string requirement = unlock ? std::to_string(unlock->TrophyRequirement) : "";
    const bool isUnlocked = unlock && unlock->IsUnlocked;
    tab.SetStatus(isUnlocked, fmt::format("Unlocked at {} trophies", requirement));
    lockedContent.SetActive(!isUnlocked);
    if (lockedText)
        lockedText->SetText(
            fmt::format("{}{}", Assets::Get<App::CurrencyDatabase>().Trophy()->GetTextSprite(), requirement));
}

// Runs on changes of either save, since the seen flag comes from the player's save while the other
// reasons are asked of the gear utility. One reason is enough, but a locked feature shows no badge
// whatever the reasons.
void NavbarScreen::RefreshGearBadge() {
    const bool hasNews = !_playerSave->IsGearFeatureSeen() || _gearUtility->GetUpgradeableGearCount() > 0 ||
                         _gearUtility->GetNewGearCount() > 0 || _gearUtility->HasEquippableGear();
    gearToggle->SetNotificationEnabled(_rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Gear) && hasNews);
}

// Offers count as news while their id differs from the one stored at the last visit. With id "B"
// on offer and "A" stored the badge shows; once StoreToggled has stored "B", only a free item can
// keep it on.
void NavbarScreen::RefreshStoreBadge() {
    const bool hasNews = _shopService->GetFreeItemCount() > 0 ||
                         _shopService->GetOfferId() != _userPrefs->Get<std::string>(SeenOfferIdKey);
    storeToggle->SetNotificationEnabled(_rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Shop) && hasNews);
}

void NavbarScreen::RefreshChallengesBadge() {
    const bool unlocked = _rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Challenges);
    eventToggle->SetNotificationEnabled(unlocked && _challengesUtility->GetNewChallengeCount() > 0);
}

bool NavbarScreen::IsFeatureTabOn() const {
    return storeToggle->IsOn() || eventToggle->IsOn();
}

void NavbarScreen::OnFreeItemCountChanged(int) {
    RefreshStoreBadge();
}

void NavbarScreen::OnDailyOffersReady(const std::vector<Shop::DailyOffer>&) {
    RefreshStoreBadge();
}

// Calls the handlers directly instead of switching the toggles, which would lose the tab that was
// on. StoreToggled returns early on false, so closing the bar does not mark offers as seen.
void NavbarScreen::OnClosed() {
    // The tabs stay as they are, so that the screen of the one that is on comes back with the bar.
    MainToggled(false);
    GearToggled(false);
    CustomizationToggled(false);
    StoreToggled(false);
    ChallengesToggled(false);
    _playerSave->OnChanged.Unsubscribe(this, &NavbarScreen::RefreshGearBadge);
    _gearSave->OnChanged.Unsubscribe(this, &NavbarScreen::RefreshGearBadge);
    _challengesSave->OnChanged.Unsubscribe(this, &NavbarScreen::RefreshChallengesBadge);
}

// A bar out of sight shows no badge. This also keeps it out of the way as the menu is torn down, when the shop's
// sections let go of their packs after every bar has been switched off.
void NavbarScreen::OnDisable() {
    if (_shopService) {
        _shopService->FreeItemCountChanged.Unsubscribe(this);
        _shopService->OnDailyOffersReady.Unsubscribe(this);
    }
}

// Covers a bar that is destroyed without having been closed; each save is tested first because it
// may not be bound.
void NavbarScreen::OnDestroy() {
    if (_playerSave)
        _playerSave->OnChanged.Unsubscribe(this);
    if (_gearSave)
        _gearSave->OnChanged.Unsubscribe(this);
    if (_challengesSave)
        _challengesSave->OnChanged.Unsubscribe(this);
}

void NavbarScreen::MainToggled(bool on) {
    Switch<MainMenuScreen>(*_uiFrame, on);
}

void NavbarScreen::GearToggled(bool on) {
    Switch<Combat::GearMenuScreen>(*_uiFrame, on);
}

void NavbarScreen::StoreToggled(bool on) {
    Switch<Shop::UI::ShopMenuScreen>(*_uiFrame, on);
    if (!on)
        return;
    // The offers are seen now.
    _userPrefs->Set(SeenOfferIdKey, _shopService->GetOfferId());
    // Has to follow the write above, because the badge compares the current offer id with the
    // stored one.
    RefreshStoreBadge();
}

void NavbarScreen::ChallengesToggled(bool on) {
    Switch<Challenges::UI::ChallengesHubScreen>(*_uiFrame, on);
}

// Opening takes time here, unlike for the other tabs, so a screen still on its way counts as well:
// off and on again during the load starts no second opening. Switching off during the load finds
// nothing open to close, and OpenCustomization deals with that when it resumes.
void NavbarScreen::CustomizationToggled(bool on) {
    using CustomizationSystem::UI::CustomizationScreen;
    if (!on) {
        Switch<CustomizationScreen>(*_uiFrame, false);
        return;
    }
    if (!_uiFrame->IsOpened<CustomizationScreen>() && !_uiFrame->IsOpening<CustomizationScreen>())
        OpenCustomization().Forget();
}

// The screen is made the first time it opens; a tab switched away meanwhile closes it again.
Task<> NavbarScreen::OpenCustomization() {
    using CustomizationSystem::UI::CustomizationScreen;
    co_await _uiFrame->OpenAsync<CustomizationScreen>();
    // Both the tab and the bar may have changed during the wait, so the state is read again rather
    // than remembered from before it.
    if (!customizationToggle->IsOn() || !IsOpened())
        Switch<CustomizationScreen>(*_uiFrame, false);
}

} // namespace Main
