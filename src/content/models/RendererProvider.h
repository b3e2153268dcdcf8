#pragma once

#include "content/models/IRendererProvider.h"

namespace Content {

/// Offers the renderers at and below its node, for a model that is not a character.
class RendererProvider final : public Component, public IRendererProvider {
public:
    const std::vector<Ref<ModelRenderer>>& GetRenderers() override {
        if (_renderers.empty())
            _renderers = GetNode().GetComponentsInChildren<ModelRenderer>();
        return _renderers;
    }

private:
    std::vector<Ref<ModelRenderer>> _renderers;

    DESCRIBE(RendererProvider, (Component))
};

} // namespace Content
