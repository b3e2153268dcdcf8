#include "content/models/CharacterTemplates.h"

#include "content/delivery/BundleService.h"
#include "core/injection/Injector.h"

namespace Content {

namespace {

const BundleData* FindBundleHolding(const std::string& key) {
    const std::string file = key + ".xml";
    for (const BundleData* bundle : Assets::GetAll<BundleData>()) {
        if (std::ranges::find(bundle->files, file) != bundle->files.end())
            return bundle;
    }
    return nullptr;
}

} // namespace

Task<const Template*> LoadCharacterTemplate(std::string key, std::string defaultKey) {
    const Ref<BundleService> bundles = Core::InjectionContainer::GetInjector().Get<BundleService>();
    if (const BundleData* bundle = FindBundleHolding(key); bundle && bundles)
        co_await bundles->LoadBundle(bundle->GetAssetName());
    if (const Template* found = Assets::Find<Template>(key))
        co_return found;
    Log::Warning("There is no character {}; the default one stands in", key);
    co_return key == defaultKey ? nullptr : Assets::Find<Template>(defaultKey);
}

} // namespace Content
