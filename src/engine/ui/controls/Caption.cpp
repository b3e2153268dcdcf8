#include "engine/ui/controls/Caption.h"

namespace Engine {

void Caption::SetText(std::string_view text) {
    _text.clear();
    _label->SetText(text);
}

void Caption::SetIcon(const Sprite* icon) {
    _icon = nullptr;
    _image->SetSprite(icon);
    _image->GetNode().SetActive(icon != nullptr);
}

void Caption::Awake() {
    // What code has put there while the node was asleep is newer than the template.
    if (_label->GetText().empty())
        _label->SetText(_text);
    if (_image)
        SetIcon(_image->GetSprite() ? _image->GetSprite() : _icon);
}

} // namespace Engine
