/*
 * Shows the player's rank anew each time the button is enabled, and on a press opens the league
 * screen with the standing of that moment.
 */
#include "progression/leagues/screens/LeagueButton.h"

#include "progression/leagues/screens/LeagueScreen.h"

namespace Main {

void LeagueButton::Awake() {
    _button = GetNode().GetComponent<Button>();
    _button->OnClick.Subscribe(this, &LeagueButton::Open);
}

void LeagueButton::OnEnable() {
    const LeagueData::Standing standing = _leagueData->GetRank(_leagueSave->GetRankIndex());
    if (_rankIcon)
        _rankIcon->SetSprite(standing.GetIcon());
    if (_rankText)
        _rankText->SetText(standing.rank->Title);
}

void LeagueButton::Open() const {
    // The previous points equal the saved ones, so the screen has no count to animate.
    _uiFrame->Open<LeagueScreen>(LeagueScreenParameters::FromSave(*_leagueSave));
}

} // namespace Main
