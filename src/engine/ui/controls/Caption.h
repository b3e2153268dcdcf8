#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace Engine {

/// Passes the `text` and `icon` of a control's tag on to the label and the image inside it.
class Caption final : public Component {
public:
    void SetText(std::string_view text);
    /// Null hides the image.
    void SetIcon(const Sprite* icon);

    void Awake() override;

private:
    std::string _text;
    const Sprite* _icon = nullptr;
    Ref<Label> _label;
    OptionalRef<Image> _image;

    DESCRIBE(Caption, (Component), _text, _icon, _label, _image)
};

} // namespace Engine
