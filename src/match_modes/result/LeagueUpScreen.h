/*
 * Fills the screen from the league standing it is opened with and stays up until the OK button
 * closes it.
 */
#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "progression/leagues/LeagueData.h"

namespace Game {

/// Celebrates the rank that the player has just reached.
class LeagueUpScreen final : public UIScreenWith<Main::LeagueData::Standing> {
    void OnCreated() override { _okButton->OnClick.Subscribe(this, &LeagueUpScreen::Close); }

    void OnOpened() override {
        _icon->SetSprite(Parameters.GetIcon());
        // The tags shrink and tint the heading alone, so the rank's title keeps the label's own
        // style.
        _nameText->SetText("<size=70%><color=#FEE208>NEW LEAGUE:</color></size><br>" + Parameters.rank->Title);
    }

    Ref<Image> _icon;
    Ref<Label> _nameText;
    Ref<Button> _okButton;

    DESCRIBE(LeagueUpScreen, (UIScreen), _icon, _nameText, _okButton)
};

} // namespace Game
