/*
 * Binds the bundle provider, then the content service under its own type and three interfaces,
 * built by a factory from the authored settings and the container.
 */
#include "content/addressables/AddressableServiceInstaller.h"

#include "content/addressables/AddressableService.h"

namespace Content {

using namespace VornGames::Framework;

void AddressableServiceInstaller::Install(DiContainer& container) {
    container.BindSingle<HalyxBundleProvider>();
    // The factory holds the container by reference, so the container must outlive the binding.
    container.BindSingle<AddressableService, IAddressableService, IVornExternalInitializable, IVornDisposable>(
        [&container] { return Make<AddressableService>(&Assets::Get<AddressableServiceSettings>(), &container); });
}

} // namespace Content
