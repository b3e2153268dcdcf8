#include "content/models/CharacterTemplates.h"

#include "content/providers/AddressableCharacterModelControllerProvider.h"
#include "core/injection/Injector.h"

namespace Content {

Task<const Template*> LoadCharacterTemplate(std::string key, std::string defaultKey, double timeout) {
    const auto provider = Core::InjectionContainer::GetInjector().Get<AddressableCharacterModelControllerProvider>();
    // A rule tested on its own has no content service, and sees the packaged costumes.
    if (!provider)
        co_return Assets::Find<Template>(key) ? Assets::Find<Template>(key) : Assets::Find<Template>(defaultKey);
    co_return co_await provider->LoadAsync(std::move(key), std::move(defaultKey), nullptr, {}, true, timeout);
}

} // namespace Content
