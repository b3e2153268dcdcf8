#include "content/ContentTypes.h"

#include "content/models/CharacterModelController.h"
#include "content/models/RendererProvider.h"
#include "engine/assets/TypeRegistry.h"

namespace Content {

void RegisterContentTypes(TypeRegistry& types) {
    types.AddComponents<CharacterModelController, RendererProvider>();
}

} // namespace Content
