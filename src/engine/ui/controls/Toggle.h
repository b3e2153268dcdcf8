#pragma once

#include "engine/ui/controls/Button.h"

namespace Engine {

/// A button that is on or off, and shows one of two nodes to match. `<Toggle>` is a tick box and `<Tab>` a tab;
/// `<Toggleable/>` adds this to any other node.
class Toggle final : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// In a group, the toggle that was on hears of it first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    void Awake() override;

private:
    void OnClicked() override { SetOn(!_isOn); }
    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);
    void Show() const;

    bool _isOn = false;
    OptionalRef<Node> _onView;
    OptionalRef<Node> _offView;

    DESCRIBE(Toggle, (Button), _isOn, _onView, _offView)
};

/// Of the toggles below its node, only one is on at a time.
class ToggleGroup final : public Component {
public:
    /// Whether the one that is on can be switched off other than by switching another on.
    bool allowSwitchOff = false;

    DESCRIBE(ToggleGroup, (Component), allowSwitchOff)
};

} // namespace Engine
