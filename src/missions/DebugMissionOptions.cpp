/*
 * Puts a page in the debug console with two entries for each mission type, and takes it off on
 * unbind. Reading goes from the current season through its mission list to one joined string.
 * Writing parses the typed text, resets the accepted missions in the season's save, stores them as
 * the new set and has the season load its list from that. No season is held between calls, so each
 * call copes with there being none.
 */
#include "missions/DebugMissionOptions.h"

#include "engine/debug/DebugConsole.h"
#include "missions/IMissionSeason.h"
#include "missions/MissionBase.h"
#include "missions/MissionData.h"
#include "missions/MissionSave.h"

#include <sstream>

namespace Missions {
namespace {

/// The season comes with the pass's first calendar event, which may not have arrived yet.
Ref<IMissionSeason> GetSeason() {
    // Asked for anew on each call, because a season bound later would otherwise be missed.
    return InjectionContainer::GetInjector().Get<IMissionSeason>();
}

std::string JoinOrNone(const std::vector<std::string>& parts, std::string_view separator) {
    return parts.empty() ? "none" : fmt::format("{}", fmt::join(parts, separator));
}

} // namespace

void DebugMissionOptions::OnReady() {
    DebugPage page{"Missions"};
    for (const MissionType type : AllMissionTypes) {
        page.AddText(
            EnumName(type), [type] { return Describe(type); },
            [type](const std::string& entries) { HandOut(type, entries); });
        page.AddReadOnly(fmt::format("{} Moved", EnumName(type)), [type] { return DescribeMoved(type); });
    }
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugMissionOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

std::string DebugMissionOptions::Describe(MissionType type) {
    const Ref<IMissionSeason> season = GetSeason();
    std::vector<std::string> parts;
    if (season)
        for (const Owned<MissionBase>& mission : season->GetMissions(type))
            parts.push_back(fmt::format("{} {} {}/{} {}", mission->GetMissionData()->Id(),
                                        EnumName(mission->GetDifficulty()), mission->CurrentValue(),
                                        mission->TargetValue(), EnumName(mission->State())));
    return JoinOrNone(parts, ", ");
}

std::string DebugMissionOptions::DescribeMoved(MissionType type) {
    const Ref<IMissionSeason> season = GetSeason();
    std::vector<std::string> parts;
    if (season)
        for (const Owned<MissionBase>& mission : season->GetMissions(type))
            if (mission->CurrentValue() > 0)
                parts.push_back(mission->GetMissionData()->Id());
    return JoinOrNone(parts, " ");
}

void DebugMissionOptions::HandOut(MissionType type, const std::string& entries) {
    const Ref<IMissionSeason> season = GetSeason();
    // One null check on the save below covers both a missing season and a season without a save.
    const Ref<MissionSave> save = season ? season->GetMissionSave() : nullptr;
    if (!save) {
        Log::Warning("[Missions] No season runs to hand missions out in");
        return;
    }
    SavedMissions set;
    std::istringstream words{entries};
    for (std::string entry; words >> entry;) {
        const std::size_t colon = entry.find(':');
        const std::string id = entry.substr(0, colon);
        // "deal_damage:Hard" splits at 11 into the id and Hard. With no colon, substr() up to npos
        // keeps the whole word as the id and the difficulty is Easy. An unknown difficulty name
        // gives an empty optional, which is refused below.
        const auto difficulty = colon == std::string::npos ? std::optional{Difficulty::Easy}
                                                           : EnumFromName<Difficulty>(entry.substr(colon + 1));
        if (!Assets::Find<MissionData>(id) || !difficulty) {
            Log::Warning("[Missions] '{}' is no mission and difficulty", entry);
            continue;
        }
        // Clears what was saved for this mission before it is handed out, so that it doesn't start
        // from old progress.
        save->ResetMission(id, *difficulty, type);
        set.Ids.push_back(id);
        set.Difficulties.push_back(*difficulty);
    }
    // Replaces the stored set with the accepted entries. This has to come before
    // PopulateMissions(), which reads the set; `false` keeps it from forcing a new draw over the
    // chosen missions.
    save->GetSavedMissions(type).Set(set);
    season->PopulateMissions(type, false).Forget();
}

} // namespace Missions
