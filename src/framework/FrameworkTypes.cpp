/*
 * Tells the type registry of the framework's settings, popups, link handler and configs, so that
 * data can be turned into them.
 */
#include "framework/FrameworkTypes.h"

#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/VornFrameworkConfigRules.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/popups/VornPopupHandler.h"
#include "framework/saves/SaveNoticePopup.h"
#include "framework/settings/VornFrameworkSettings.h"
#include "framework/support/CustomLinkHandler.h"
#include "framework/update/UpdatePopup.h"

namespace VornGames::Framework {

void RegisterFrameworkTypes(TypeRegistry& types) {
    Configs::AddFrameworkConfigRules();
    // The paths of both settings files are written here, so a file that is moved or renamed needs
    // its new path here too.
    types.AddSingle<VornFrameworkSettings>("data/framework_settings.json");
    types.AddSingle<Popup::VornPopupHandler::Settings>("data/framework_popups.json");
    types.AddComponents<Popup::UpdatePopup, Saves::CannotSavePopup, Saves::ProgressLostPopup,
                        Support::CustomLinkHandler>();
    Configs::ConfigInstaller::Register<Configs::VornFrameworkConfigs>(types);
}

} // namespace VornGames::Framework
