/*
 * Adds the component classes of the match screens to the type registry, with one call for each
 * group of related screens. It is a straight run without conditions or state of its own. The
 * classes are named only as template arguments, so this is where their headers come together.
 */
#include "match_modes/MatchScreenTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match_modes/common/Notice.h"
#include "match_modes/common/SoundCues.h"
#include "match_modes/damage/DamageFeedbackController.h"
#include "match_modes/damage/DamageNumberController.h"
#include "match_modes/damage/DamageNumberTextController.h"
#include "match_modes/damage/DamageOverlayController.h"
#include "match_modes/damage/HpBar.h"
#include "match_modes/damage/HpBarScreen.h"
#include "match_modes/damage/LowHealthController.h"
#include "match_modes/damage/OpponentNameController.h"
#include "match_modes/hud/ComboMeterController.h"
#include "match_modes/hud/HudScreen.h"
#include "match_modes/hud/PraiseNotificationController.h"
#include "match_modes/hud/RemainingPlayerCountController.h"
#include "match_modes/hud/SmashNotificationController.h"
#include "match_modes/hud/SpecialBallNotificationController.h"
#include "match_modes/pause/PauseButtonController.h"
#include "match_modes/pause/PauseMenuScreen.h"
#include "match_modes/respawn/RespawnScreen.h"
#include "match_modes/respawn/RespawnWithAdScreen.h"
#include "match_modes/result/GenericMatchResultScreen.h"
#include "match_modes/result/LeagueProgressView.h"
#include "match_modes/result/LeagueUpScreen.h"
#include "match_modes/result/MatchEndScreen.h"
#include "match_modes/result/MatchResult3dBackground.h"
#include "match_modes/result/MatchResultScreen.h"
#include "match_modes/result/PlayerResultController.h"
#include "match_modes/start/MatchStart3dBackground.h"
#include "match_modes/start/MatchStartScreen.h"
#include "match_modes/start/OverlayMatchStartScreen.h"
#include "match_modes/start/StatInfoView.h"
#include "match_modes/start/VersusCard.h"

namespace Game {

// The registry is passed in and only added to. A class takes part by being named in one of these
// lists, and its header has to be included above.
void RegisterMatchScreenTypes(TypeRegistry& types) {
    // Pieces shared between screens, and the pause button with its menu.
    types.AddComponents<Notice, SoundCues, PauseButtonController, PauseMenuScreen>();
    // Shown before the match.
    types.AddComponents<MatchStartScreen, MatchStart3dBackground, OverlayMatchStartScreen, StatInfoView, VersusCard>();
    // Shown during play.
    types.AddComponents<HudScreen, ComboMeterController, PraiseNotificationController, RemainingPlayerCountController,
                        SmashNotificationController, SpecialBallNotificationController>();
    // Two of these live in Kto::ActionGame instead of Game, hence the qualified names.
    types.AddComponents<Kto::ActionGame::DamageFeedbackController, Kto::ActionGame::HpBar, DamageNumberController,
                        DamageNumberTextController, DamageOverlayController, HpBarScreen, LowHealthController,
                        OpponentNameController>();
    // The respawn screens, with and without an ad.
    types.AddComponents<RespawnScreen, RespawnWithAdScreen>();
    // From the end of the match through its result to the league.
    types.AddComponents<MatchEndScreen, MatchResultScreen, GenericMatchResultScreen, MatchResult3dBackground,
                        PlayerResultController, LeagueProgressView, LeagueUpScreen>();
}

} // namespace Game
