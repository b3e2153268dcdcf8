#pragma once

#include "app/Prelude.h"
#include "engine/render/models/Material.h"

namespace Loading {

/// One material for each way in which the game's models are drawn; `System<ShaderVariantCollection>()`. It is worked
/// out from the assets, so there is no list to keep up.
class ShaderVariantCollection : public Object {
public:
    struct Variant {
        Owned<Material> material;
        bool hasBones = false;
    };

    bool IsWarmedUp() const { return _taken == _variants.size(); }
    /// Up to that many of those that have not been handed out yet.
    std::span<const Variant> Take(std::size_t count);

protected:
    void OnMade() override;

private:
    void Add(const MaterialSettings& settings, bool hasBones);

    std::vector<Variant> _variants;
    std::size_t _taken = 0;
};

} // namespace Loading
