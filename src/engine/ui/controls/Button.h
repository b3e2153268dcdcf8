#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

class Sound;
class Sprite;

/// Makes its rectangle squash under a finger and click. `<Button>` comes with a box and a caption; `<Pressable/>` adds
/// this to any other node.
class Button : public Control {
public:
    Event<> OnClick;
    /// How small it looks while pressed. The node's own scale is left to tweens.
    float pressedScale = 0.92f;
    /// "ui/click" when absent.
    const Sound* sound = nullptr;
    bool silent = false;

    /// Does what a tap does, if it is interactable.
    void Click();
    /// These need a `Caption` on the node.
    void SetText(std::string_view text);
    void SetIcon(const Sprite* icon);

    void Affect(PaintState& state, const Rect& rect) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// Before `OnClick` is raised.
    virtual void OnClicked() {}

private:
    float GetSquash() const;
    void SetPressed(bool pressed);

    std::optional<int> _finger;
    /// The finger that lifted last was the one that held it, so that two fingers make only one click.
    bool _isClickDue = false;
    bool _isPressed = false;
    /// The squash is worked out from these when it is drawn, so that a button has no update.
    double _changeTime = 0;
    float _squashAtChange = 0;

    DESCRIBE(Button, (Control), pressedScale, sound, silent)
};

} // namespace Engine
