/*
 * Fills a type registry with the engine's own tags and asset types. `RegisterEngineTypes` is the
 * entry point: it adds the scene's types from here, then passes the same registry to each
 * subsystem in turn.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/Theme.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/draw2d/Draw2DTypes.h"
#include "engine/scene/templates/TemplateParser.h"
#include "engine/ui/UiTypes.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddSingle<Theme>("theme.json");
    types.AddSingle<LayerTable>("layers.json");
    // Unlike the two above, which are tied to one file name each, templates are found by their
    // extension and built by `ParseTemplate`.
    types.AddAssets<Template>(MakeFolderSource("", ".xml", ParseTemplate));
    types.AddElement<>("Scene");
    types.AddElement<>("Node");
    types.AddElement<>("Include");
}

} // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterRenderTypes(types);
    RegisterDraw2DTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
}

} // namespace Engine
