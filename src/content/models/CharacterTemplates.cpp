/*
 * Picks a costume's template from the loaded assets when there is no provider, and otherwise
 * through the provider's timed load.
 */
#include "content/models/CharacterTemplates.h"

#include "content/providers/AddressableCharacterModelControllerProvider.h"

namespace Content {

Task<const Template*> LoadCharacterTemplate(Ref<AddressableCharacterModelControllerProvider> models, std::string key,
                                            std::string defaultKey, double timeout) {
    if (!models)
        co_return Assets::Find<Template>(key) ? Assets::Find<Template>(key) : Assets::Find<Template>(defaultKey);
    // With no parent and `dontUnloadWhenDestroy` true, the provider counts no use of the template.
    co_return co_await models->LoadAsync(std::move(key), std::move(defaultKey), nullptr, {}, true, timeout);
}

} // namespace Content
