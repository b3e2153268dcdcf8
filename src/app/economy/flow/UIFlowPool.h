#pragma once

#include "app/economy/flow/ComponentPool.h"
#include "app/economy/flow/UIFlowHandler.h"

namespace App {

/// The bursts of flying icons. Its node is a canvas above every screen, so that a burst that is left there is neither
/// clipped by a list nor cut short by a screen that closes.
class UIFlowPool : public ComponentPool<UIFlowHandler> {
public:
    UIFlowPool(Prefab<UIFlowHandler> source, Ref<Node> canvas)
        : ComponentPool(source, InitialSize, ExtendMode::DoubleSize, std::move(canvas)) {}

private:
    static constexpr int InitialSize = 2;

    void OnReturn(UIFlowHandler& handler) override { handler.Reset(); }
};

} // namespace App
