#pragma once

#include "app/configs/ApplicationConfigs.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/ui/controls/Button.h"

namespace Kto::Settings {

/// Makes the button on its node open the invitation to the game's chat.
class ChatLinkButton : public Component {
public:
    void Awake() override {
        _button->OnClick.Subscribe(this, [this] { System<UrlOpener>().Open(_configs->GetData().chatInviteLink); });
    }

private:
    Inject<ApplicationConfigs> _configs{this};
    Ref<Button> _button;

    DESCRIBE(ChatLinkButton, (Component), _button)
};

} // namespace Kto::Settings
