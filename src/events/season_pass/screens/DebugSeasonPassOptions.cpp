/*
 * Adds a season pass page to the debug console when injection is ready and removes it on unbind.
 * The page's actions hold neither the service nor the frame: they look both up each time they run,
 * because either may come or go while the page stays registered. Drawing missions is asynchronous
 * and steers the pass screen around the draw, while completing missions and setting points act at
 * once.
 */
#include "events/season_pass/screens/DebugSeasonPassOptions.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/debug/DebugConsole.h"
#include "events/season_pass/SeasonPassSave.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/screens/SeasonPassScreen.h"

namespace Events::SeasonPass {
namespace {

/// The service comes with the pass's first calendar event, which may not have arrived yet.
Ref<SeasonPassService> GetService() {
    // Asked anew by each action, so a service that arrives after the page was built is still
    // found. Callers must handle null.
    return InjectionContainer::GetInjector().Get<SeasonPassService>();
}

/// The menu's frame, while the menu is there.
Ref<Kto::UiFramework::UIFrame> GetFrame() {
    return InjectionContainer::GetInjector().Get<Kto::UiFramework::UIFrame>();
}

} // namespace

void DebugSeasonPassOptions::OnReady() {
    DebugPage page{"Season Pass"};
    for (const Missions::MissionType type : Missions::AllMissionTypes) {
        // The type is captured by value, as the action runs long after the loop variable is gone.
        page.AddAction(fmt::format("Refresh {} Missions", EnumName(type)), [type] { RefreshMissions(type).Forget(); });
        page.AddAction(fmt::format("Complete {} Missions", EnumName(type)), [type] { CompleteMissions(type); });
    }
    page.AddAction("Refresh All Missions", [] {
        // Starts one draw per type without waiting for the one before it.
        for (const Missions::MissionType type : Missions::AllMissionTypes)
            RefreshMissions(type).Forget();
    });
    page.AddNumber<int>(
        "Points",
        [] {
            const Ref<SeasonPassService> service = GetService();
            // Shows 0 while no season's service is there.
            return service ? service->GetMissionCurrency() : 0;
        },
        [](int points) {
            const Ref<SeasonPassService> service = GetService();
            if (const Ref<SeasonPassSave> save = service ? service->GetSave() : nullptr) {
                // Cleared first so that the number entered replaces the balance instead of adding
                // to it: with 120 points and 50 entered, the 50 is given on top of 0.
                save->GetMissionCurrency().Set(0);
                service->GiveCurrency(points);
                // Lets subscribers such as RewardTabBadge look again at what can be claimed with
                // the new points.
                service->OnChange.Raise();
                const Ref<Kto::UiFramework::UIFrame> frame = GetFrame();
                if (frame && frame->IsOpened<UI::SeasonPassScreen>())
                    frame->Get<UI::SeasonPassScreen>()->UpdateMissionCurrencyVisual();
            }
        });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugSeasonPassOptions::OnUnbind() {
    // The page was added under this object as its key, so the same key takes it out.
    System<DebugConsole>().Remove(this);
}

Task<> DebugSeasonPassOptions::RefreshMissions(Missions::MissionType type) {
    const Ref<SeasonPassService> service = GetService();
    if (!service) {
        Log::Warning("[Season Pass] No season runs to draw missions in");
        co_return;
    }
    const Ref<Kto::UiFramework::UIFrame> frame = GetFrame();
    // Closed before the draw, so the screen is not showing the old missions while they are
    // replaced.
    if (frame && frame->IsOpened<UI::SeasonPassScreen>())
        frame->Close<UI::SeasonPassScreen>();
    co_await service->PopulateMissions(type, true);
    // Fetched again because the menu may have gone during the wait; the frame from before must not
    // be relied on. With a frame present the screen opens even if it was closed at the start.
    if (const Ref<Kto::UiFramework::UIFrame> after = GetFrame())
        co_await after->OpenAsync<UI::SeasonPassScreen>();
}

void DebugSeasonPassOptions::CompleteMissions(Missions::MissionType type) {
    const Ref<SeasonPassService> service = GetService();
    if (!service)
        return;
    // Adds the whole target rather than the part still open, so present progress does not matter:
    // a mission at 3 of 10 is given 10 more.
    for (const Owned<Missions::MissionBase>& mission : service->GetMissions(type))
        mission->AddProgress(mission->TargetValue());
}

} // namespace Events::SeasonPass
