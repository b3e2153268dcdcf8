/*
 * Turns a place into a screen pixel: the type of its value selects a list of providers, which are
 * asked by falling priority until one answers.
 */
#include "app/ui_framework/doobers/DooberPositionProviders.h"

#include "engine/ui/RectTransform.h"

namespace Kto::UI {

namespace {

using Pixel = std::optional<Vec2>;

Pixel Project(const Vec3& point, const Ref<Camera>& camera) {
    return camera ? Pixel{Vec2{camera->WorldToScreenPoint(point)}} : std::nullopt;
}

} // namespace

DooberPositionProviders::DooberPositionProviders() {
    // Below the default of 0, so a provider registered without a priority is asked first, and the
    // built-in one still answers when that gives nothing.
    constexpr int BuiltIn = -1;
    Register<Vec2>([](Vec2 pixel, auto&) { return pixel; }, BuiltIn);
    Register<Vec3>(Project, BuiltIn);
    Register<Ref<Node>>([](auto& node, auto& camera) { return node ? Project(node->GetPosition(), camera) : Pixel{}; },
                        BuiltIn);
    Register<Ref<RectTransform>>([](auto& rect, auto&) { return rect ? Pixel{rect->GetScreenPosition()} : Pixel{}; },
                                 BuiltIn);
}

std::optional<Vec2> DooberPositionProviders::GetScreenPosition(const DooberPlace& place) const {
    // Only the exact type matches: a `Ref` to a class derived from `Node` does not find the
    // `Ref<Node>` providers.
    const auto providers = _providers.find(place.value.type());
    if (providers == _providers.end())
        return std::nullopt;
    for (const auto& [priority, provider] : providers->second) {
        if (const Pixel pixel = provider(place))
            return pixel;
    }
    return std::nullopt;
}

} // namespace Kto::UI
