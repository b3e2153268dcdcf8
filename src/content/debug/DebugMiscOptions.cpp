/*
 * Builds a console page of read-only lines, toggles, a text field and actions, and registers it
 * once the injected services are ready. The lines are given as callbacks that look up the current
 * state when called, so the page keeps no copies of it. Entering a template key starts a load that
 * runs on its own and leaves its outcome in a string, which another line shows.
 */
#include "content/debug/DebugMiscOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "content/addressables/AddressableServiceSettings.h"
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
    // The separator goes before each name but the first, so nothing loaded gives an empty string.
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
    // Lists name:source pairs with spaces between them. The provider is resolved at each call, so
    // the callback holds no reference to it.
    page.AddReadOnly("Bundles", [] {
        std::string sources;
        for (const auto& [name, source] :
             System<VornGames::Framework::DiContainer>().Resolve<Content::HalyxBundleProvider>()->GetSources())
            sources += fmt::format("{}{}:{}", sources.empty() ? "" : " ", name, EnumName(source));
        return sources;
    });
    // For the next start-up, which a long pause brings about.
    page.AddToggle(
        "RemoteCatalog", [] { return Assets::Get<Content::AddressableServiceSettings>().useRemoteCatalog; },
        [](bool on) { Assets::Get<Content::AddressableServiceSettings>().useRemoteCatalog = on; });
    page.AddText(
        "TemplateKey", [this] { return _templateKey; },
        [this](std::string key) {
            // Copied before the next line moves the key away; the other way round, the field could
            // end up empty.
            _templateKey = key;
            // The setter does not wait for the load, whose result appears in "LoadedTemplate".
            LoadTemplate(std::move(key)).Forget();
        });
    page.AddReadOnly("LoadedTemplate", [this] { return _loadedTemplate; });
    page.AddAction("PlayTutorial", [] { Scenes::Load(SceneNames::Tutorial); });
    page.AddAction("ShowRating", [this] { _gateway->Services.Rating->ForceShow(); });
    // Writes straight into the configuration's data, so other readers of that data see the switch
    // as well.
    page.AddToggle(
        "CheckInternetConnection", [this] { return _applicationConfigs->GetData().checkInternetConnection; },
        [this](bool on) { _applicationConfigs->GetData().checkInternetConnection = on; });
    // Comes last because the finished page is moved into the console.
    System<DebugConsole>().Add(this, std::move(page));
}

// The key is taken by value, so it stays alive in the coroutine while the load is awaited.
Task<> DebugMiscOptions::LoadTemplate(std::string key) {
    _loadedTemplate = "loading";
    try {
        const Template* loaded = co_await _addressableService->LoadAsset<Template>(key);
        // A null result shows as "none", the same text as before the first load.
        _loadedTemplate = loaded ? loaded->GetAssetName() : "none";
    } catch (const Content::InvalidKeyError&) {
        // A key that no catalogue has is an expected answer to typed input, so it is shown instead
        // of being thrown further.
        _loadedTemplate = "invalid";
    }
}

} // namespace App
