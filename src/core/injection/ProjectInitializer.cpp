#include "core/injection/ProjectInitializer.h"

#include "engine/scene/Scenes.h"

namespace Core {

void ProjectInitializer::Initialize() {
    if (_initialized)
        return;
    const Template* source = Assets::Find<Template>(ProjectFilename);
    if (!source)
        throw AssetError{"Cannot find GlobalContext file in Resources"};

    // The saves of the last one have to be on disk before the next one reads them.
    if (_projectContext)
        _projectContext->DestroyNow();

    Owned<Node> context = source->Build();
    _initialized = true;
    _projectContext = context;
    Scenes::GetPersistent().GetTop().Adopt(std::move(context));
}

void ProjectInitializer::NotifyContextDestroyed(const Node& node) {
    if (IsProjectContext(node))
        _initialized = false;
}

} // namespace Core
