#pragma once

#include "engine/Prelude.h"
#include "engine/render/models/ModelRenderer.h"

namespace Content {

/// Says which renderers make up a model, for whoever flashes or recolours it.
class IRendererProvider {
public:
    virtual ~IRendererProvider() = default;

    virtual const std::vector<Ref<ModelRenderer>>& GetRenderers() = 0;
};

} // namespace Content
