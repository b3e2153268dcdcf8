#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

/// Every component that is a `T`, from the top of each scene down. Unlike `Scenes::FindAll` these leave out the nodes
/// that survive loads.
namespace Kto::Toolbox::ObjectUtils {

template <class T>
std::vector<Ref<T>> FindObjectOfInterface(Inactive inactive) {
    std::vector<Ref<T>> matches;
    for (const Ref<Scene>& scene : Scenes::GetLoaded())
        std::ranges::move(scene->GetTop().GetComponentsInChildren<T>(inactive), std::back_inserter(matches));
    return matches;
}

} // namespace Kto::Toolbox::ObjectUtils
