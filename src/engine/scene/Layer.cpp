/*
 * Turns the names of layers into indices and bit masks by looking them up in the LayerTable asset,
 * with an error for an unknown name.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Assets.h"

namespace Engine {

Layer Layer::Named(std::string_view name) {
    const auto& names = Assets::Get<LayerTable>().names;
    const auto index = std::ranges::find(names, name) - names.begin();
    // A name that is absent gives names.size() as its index. The limit of 32 keeps shifts within a
    // mask's bits: of 40 names, the one at index 35 counts as unknown.
    if (index >= std::min<std::ptrdiff_t>(std::ssize(names), 32))
        throw DataError{fmt::format("unknown layer '{}'", name)};
    return {static_cast<int>(index)};
}

void Layer::Read(const Reader& reader) {
    const std::string name = reader.AsText();
    try {
        *this = Named(name);
    } catch (const DataError& error) {
        reader.Fail(error.what());
    }
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names)
        mask.bits |= 1U << Layer::Named(name).index;
    return mask;
}

void LayerMask::Read(const Reader& reader) {
    bits = 0;
    reader.ForEachElement([this](const Reader& name) { bits |= 1U << Engine::Read<Layer>(name).index; });
}

} // namespace Engine
