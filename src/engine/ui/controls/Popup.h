#pragma once

#include "engine/async/Task.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace Engine {

/// The frame of a `<Popup>`: a titled panel that pops in over a dimmed backdrop. Closing it is up to its screen, which
/// listens to `closeButton`; a tap on the backdrop counts as a click on that.
class Popup final : public UiComponent {
public:
    void SetTitle(std::string_view title);
    /// Whether it has a close button.
    void SetClosable(bool closable);
    Button& GetCloseButton() const { return *_closeButton; }
    /// Shrinks and fades away, taking no more taps; switch it off afterwards.
    Task<> PlayExit();

    void Awake() override;
    void OnEnable() override;

private:
    std::string _title;
    bool _closable = true;
    Ref<Label> _titleText;
    Ref<Button> _closeButton;
    Ref<Button> _backdrop;

    DESCRIBE(Popup, (UiComponent), _title, _closable, _titleText, _closeButton, _backdrop)
};

} // namespace Engine
