/*
 * Adds the errors of building templates to those that LoadAll found, and throws away what each
 * build makes.
 */
#include "engine/assets/CheckAssets.h"

#include "engine/assets/Assets.h"
#include "engine/scene/templates/Template.h"

namespace Engine {

std::vector<std::string> CheckAllAssets() {
    std::vector<std::string> problems = Assets::LoadAll();
    for (const std::string& name : Assets::Detail::ListNames(typeid(Template))) {
        try {
            static_cast<void>(Assets::Get<Template>(name).Build());
        } catch (const std::exception& error) {
            // A template that failed to load throws again in Get, so its message may be listed
            // already.
            if (std::ranges::find(problems, error.what()) == problems.end())
                problems.emplace_back(error.what());
        }
    }
    return problems;
}

} // namespace Engine
