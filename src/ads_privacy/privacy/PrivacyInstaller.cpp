/*
 * Registers the privacy services with the container, along with the dialog factories.
 * `DialogFactory` is a template, so each kind of dialog has a binding of its own.
 */
#include "ads_privacy/privacy/PrivacyInstaller.h"

#include "ads_privacy/privacy/DebugPrivacyOptions.h"
#include "ads_privacy/privacy/PrivacyProvider.h"
#include "ads_privacy/privacy/consents/ConsentsService.h"
#include "ads_privacy/privacy/prompts/GdprService.h"

namespace VornGames::Framework::VornHalyx::Privacy::PrivacyInstaller {

void Install(DiContainer& container) {
    container.BindSingle<ConsentsService, IConsentsService>();
    container.BindSingle<DialogFactory<Halyx::ErasureDialog>>();
    container.BindSingle<ErasureService>();
    container.BindSingle<DialogFactory<Halyx::TosDialog>>();
    container.BindSingle<TermsService>();
    container.BindSingle<FevService>();
    container.BindSingle<GdprService>();
    container.BindSingle<PsaService>();
    container.BindSingle<AppTrackingTransparencyService>();
    container.BindSingle<ConsentFactory>();
    container.BindSingle<TcfConsentService>();
    // Bound under both interfaces together, so that the loading step and the game's questions are
    // served by the same provider, which keeps the state of the run.
    container.BindSingle<PrivacyProvider, IPrivacyProvider, IPrivacyServiceInitializer>();
    container.BindSingle<DebugPrivacyOptions>();
}

} // namespace VornGames::Framework::VornHalyx::Privacy::PrivacyInstaller
