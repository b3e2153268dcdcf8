/*
 * Tells the type registry about the mission table, the kinds a definition's prototype can be, and
 * the UI components of the mission screens. A new kind needs its own line here before a definition
 * can name it.
 */
#include "missions/MissionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "missions/MissionData.h"
#include "missions/kinds/FeatureMissions.h"
#include "missions/kinds/GameMissions.h"
#include "missions/kinds/GearMissions.h"
#include "missions/kinds/ItemMissions.h"
#include "missions/screens/MissionContainer.h"
#include "missions/screens/MissionElementUI.h"
#include "missions/screens/MissionTabBadge.h"

namespace Missions {

void RegisterMissionTypes(TypeRegistry& types) {
    types.AddTable<MissionData>("data/missions/missions.json");
    // The string is what a definition writes as its "kind", as in "missionBase": { "kind":
    // "WinGameMission" }. It is separate from the class name, so renaming the class alone leaves
    // the table valid, while changing the string means changing each row that uses it.
    types.AddKind<MissionBase, WinGameMission>("WinGameMission");
    types.AddKind<MissionBase, WinGameWithGearMission>("WinGameWithGearMission");
    types.AddKind<MissionBase, DealDamageOpponentMission>("DealDamageOpponentMission");
    types.AddKind<MissionBase, DealDamageOpponentWithGearMission>("DealDamageOpponentWithGearMission");
    types.AddKind<MissionBase, SmashOpponentMission>("SmashOpponentMission");
    types.AddKind<MissionBase, SmashOpponentWithGearMission>("SmashOpponentWithGearMission");
    types.AddKind<MissionBase, CollectCardMission>("CollectCardMission");
    types.AddKind<MissionBase, OpenChestMission>("OpenChestMission");
    types.AddKind<MissionBase, UpgradeGearMission>("UpgradeGearMission");
    types.AddKind<MissionBase, PlayChallengeGameMission>("PlayChallengeGameMission");
    types.AddKind<MissionBase, WinChallengeGameMission>("WinChallengeGameMission");
    types.AddKind<MissionBase, SpinLuckySpinMission>("SpinLuckySpinMission");
    types.AddKind<MissionBase, DummyMission>("DummyMission");
    types.AddComponents<UI::MissionContainer, UI::MissionElementUI, UI::MissionTabBadge>();
}

} // namespace Missions
