/*
 * Gathers one sample material for each distinct combination of the traits that `GetKey` compares,
 * and hands them out in batches. `OnMade` goes through the shared materials and then those of the
 * models, and `Add` drops repeats. `Take` moves a cursor along the finished list; adding to the
 * list later could invalidate the spans already given out.
 */
#include "app/shell/loading/ShaderVariantCollection.h"

#include "engine/render/models/Model.h"

namespace Loading {

namespace {

/// All that makes the driver compile something new.
auto GetKey(const MaterialSettings& material, bool hasBones) {
    // Only the presence of an outline counts, not its width: 0.1 and 0.3 share a key, while 0 has
    // another.
    return std::tuple{hasBones, material.shading, material.transparency, material.pattern.kind, material.outline > 0};
}

} // namespace

void ShaderVariantCollection::OnMade() {
    for (const Material* material : Assets::GetAll<Material>()) {
        Add(*material, false);
        // A shared material may be put on anything, but only scenery has patterns.
        if (material->pattern.kind == PatternKind::None)
            Add(*material, true);
    }
    for (const Model* model : Assets::GetAll<Model>()) {
        // A skeleton of a single bone counts as having no bones.
        for (const auto& [name, material] : model->materials)
            Add(material, model->GetSkeleton().size() > 1);
    }
}

void ShaderVariantCollection::Add(const MaterialSettings& settings, bool hasBones) {
    const auto isSame = [&](const Variant& known) {
        return GetKey(*known.material, known.hasBones) == GetKey(settings, hasBones);
    };
    if (std::ranges::any_of(_variants, isSame))
        return;
    // The variant needs a `Material` of its own, because the parameter is only settings and a
    // renderer is given a `Material`.
    Owned<Material> material = Make<Material>();
    static_cast<MaterialSettings&>(*material) = settings;
    _variants.push_back({std::move(material), hasBones});
}

std::span<const ShaderVariantCollection::Variant> ShaderVariantCollection::Take(std::size_t count) {
    // Stops at the end of the list: 12 variants taken 5 at a time come as 5, 5, 2 and then an
    // empty span.
    const auto batch = std::span{_variants}.subspan(_taken, std::min(count, _variants.size() - _taken));
    _taken += batch.size();
    return batch;
}

} // namespace Loading
