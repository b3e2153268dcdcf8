/*
 * Puts one batch of variants a frame on a stage that is switched on for the purpose, clearing the
 * last batch first. The wait after each batch gives it a frame to be drawn in. At the end the
 * loader destroys its own node, so it serves once.
 */
#include "app/shell/loading/ShaderVariantLoader.h"

#include "engine/render/models/ModelRenderer.h"

namespace Loading {

Task<> ShaderVariantLoader::LoadVariantCollectionAsync() {
    while (!System<ShaderVariantCollection>().IsWarmedUp()) {
        _stage->SetActive(true);
        for (const Ref<Node>& drawn : _samples->ListChildren())
            drawn->Destroy();
        // At least 1, since a count of 0 would take nothing and the loop would never end.
        for (const auto& variant : System<ShaderVariantCollection>().Take(std::max(_warmUpProgressivelyCount, 1)))
            Show(variant);
        co_await Wait::NextFrame();
    }
    _stage->SetActive(false);
    GetNode().Destroy();
}

void ShaderVariantLoader::Show(const ShaderVariantCollection::Variant& variant) const {
    const auto sample = Node::Create("Sample", _samples)->AddComponent<ModelRenderer>();
    sample->SetModel(variant.hasBones ? _modelWithBones : _plainModel);
    sample->material = variant.material.Get();
}

} // namespace Loading
