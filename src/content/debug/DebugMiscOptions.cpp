#include "content/debug/DebugMiscOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "content/delivery/HalyxBundleProvider.h"
#include "content/liveops/LiveOpsService.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "framework/container/DiContainer.h"
#include "framework/rating/IRatingProvider.h"

namespace App {

namespace {

std::string ListScenes() {
    std::string names;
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
        std::string sources;
        for (const auto& [name, source] :
             System<VornGames::Framework::DiContainer>().Resolve<Content::HalyxBundleProvider>()->GetSources())
            sources += fmt::format("{}{}:{}", sources.empty() ? "" : " ", name, EnumName(source));
        return sources;
    });
    page.AddAction("PlayTutorial", [] { Scenes::Load(SceneNames::Tutorial); });
    page.AddAction("ShowRating", [this] { _gateway->Services.Rating->ForceShow(); });
    page.AddToggle(
        "CheckInternetConnection", [this] { return _applicationConfigs->GetData().checkInternetConnection; },
        [this](bool on) { _applicationConfigs->GetData().checkInternetConnection = on; });
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace App
