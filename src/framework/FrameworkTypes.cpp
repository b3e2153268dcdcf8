#include "framework/FrameworkTypes.h"

#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.AddSingle<VornFrameworkSettings>("data/framework_settings.json");
    Configs::ConfigInstaller::Register<Configs::VornFrameworkConfigs>(types);
}

} // namespace VornGames::Framework
