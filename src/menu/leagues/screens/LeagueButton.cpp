/*
 * Each press builds the parameters from the league save as it is then, so the screen opens on the
 * current standing.
 */
#include "menu/leagues/screens/LeagueButton.h"

#include "menu/leagues/screens/LeagueScreen.h"

namespace Main {

void LeagueButton::Awake() {
    _button = GetNode().GetComponent<Button>();
    _button->OnClick.Subscribe(this, &LeagueButton::Open);
    InjectionContainer::GetInjector().Inject(this);
}

void LeagueButton::Open() const {
    _uiFrame->Open<LeagueScreen>(LeagueScreenParameters::FromSave(*_leagueSave));
}

} // namespace Main
