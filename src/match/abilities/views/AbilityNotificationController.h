#pragma once

#include "engine/ui/Ui.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentWatcher.h"

namespace Combat {

/// Announces an ability on the HUD as it fires: which it is, and whose.
class AbilityNotificationController final : public Game::AgentWatcher<Component> {
private:
    void OnAgentsCreated() override;
    void Announce(const Game::AgentController& agent);

    /// Plays by itself whenever it is switched on.
    Ref<Node> _notification;
    Ref<Image> _abilityIcon;
    Ref<Label> _titleText;
    Ref<Label> _userText;
    Ref<Node> _playerRibbon;
    Ref<Node> _opponentRibbon;
    bool _playerOnlyEnabled = false;

    DESCRIBE(AbilityNotificationController, (Component), _notification, _abilityIcon, _titleText, _userText,
             _playerRibbon, _opponentRibbon, _playerOnlyEnabled)
};

} // namespace Combat
