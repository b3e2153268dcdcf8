/*
 * Fills a debug console page with read-outs of scenes, calendar and bundles, and with controls for
 * the tutorial, the rating prompt and the internet check. The read-outs are given as functions,
 * not texts, so each call works from the state at that moment. The page is built locally and moved
 * into the console once it is complete.
 */
#include "app/shell/debug/DebugMiscOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "content/delivery/BundleService.h"
#include "content/liveops/LiveOpsService.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "framework/rating/IRatingProvider.h"

namespace App {

namespace {

std::string ListScenes() {
    std::string names;
    // The separator goes in front of each name but the first: scenes A and B give "A B", and no
    // scenes give an empty string.
    for (const Ref<Scene>& scene : Scenes::GetLoaded())
        names += (names.empty() ? "" : " ") + scene->GetName();
    return names;
}

} // namespace

void DebugMiscOptions::OnReady() {
    DebugPage page{"Misc"};
    page.AddReadOnly("Scenes", ListScenes);
    page.AddReadOnly("CalendarFetched",
                     [] { return Content::LiveOps::LiveOpsService::IsCalendarFetched() ? "yes" : "no"; });
    page.AddReadOnly("Bundles", [] {
        const auto bundles = InjectionContainer::GetInjector().Get<Content::BundleService>();
        std::string sources;
        for (const Content::BundleData* bundle : Assets::GetAll<Content::BundleData>())
            sources += fmt::format("{}{}:{}", sources.empty() ? "" : " ", bundle->GetAssetName(),
                                   EnumName(bundles->GetSource(bundle->GetAssetName())));
        return sources;
    });
    page.AddAction("PlayTutorial", [] { Scenes::Load(SceneNames::Tutorial); });
    page.AddAction("ShowRating", [this] { _gateway->Services.Rating->ForceShow(); });
    // `NetworkService` reads this setting once, before its first check, so a later switch neither
    // starts nor stops a watch that is already decided.
    page.AddToggle(
        "CheckInternetConnection", [this] { return _applicationConfigs->GetData().checkInternetConnection; },
        [this](bool on) { _applicationConfigs->GetData().checkInternetConnection = on; });
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace App
