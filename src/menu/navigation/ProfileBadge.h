#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Core {
class PlayerProfileData;
class PlayerProfileSave;
} // namespace Core

namespace Main {

/// The player's avatar, and their name where there is room, in the top bar. A tap opens the settings, where the name is
/// changed.
class ProfileBadge : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void OnDestroy() override;

private:
    void Refresh();

    Inject<Core::PlayerProfileSave> _playerProfileSave{this};
    Inject<const Core::PlayerProfileData> _playerProfileData{this};

    Ref<Image> avatarImage;
    OptionalRef<Label> nameText;

    DESCRIBE(ProfileBadge, (Component), avatarImage, nameText)
};

} // namespace Main
