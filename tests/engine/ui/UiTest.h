#pragma once

#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiQuery.h"
#include "support/EngineTest.h"

namespace Testing {

/// A canvas on a display of 1080 x 1920, where a unit is a pixel, and a finger to touch it with.
class UiTest : public EngineTest {
protected:
    void Show(const std::string& xml) { canvas = Instantiate("<Canvas>" + xml + "</Canvas>"); }

    template <class T = RectTransform>
    T& Get(std::string_view id) {
        return *canvas->Find(id)->GetComponent<T>();
    }

    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> EdgesOf(std::string_view id) {
        const Rect rect = Get(id).GetScreenRect();
        const glm::ivec4 edges = glm::round(Vec4{rect.min, rect.max});
        return {edges.x, edges.y, edges.z, edges.w};
    }

    void Tap(Vec2 pixel) {
        input.Press(pixel);
        input.Release(pixel);
        Step(2);
    }

    void Tap(std::string_view id) { Tap(Get(id).GetScreenRect().GetCenter()); }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        input.Press(from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            input.Move(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
    }

    void Lift() {
        input.Release(input.GetFingers().front().position);
        Step();
    }

    /// How often the event has been raised since this call.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        const auto count = _counts.emplace_back(std::make_shared<int>());
        event.Subscribe(canvas, [count] { ++*count; });
        return *count;
    }

    Input& input = System<Input>();
    Ref<Node> canvas;

private:
    std::vector<std::shared_ptr<int>> _counts;
};

} // namespace Testing
