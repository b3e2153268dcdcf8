#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

namespace App {

/// The announcement that something new is open to the player: a feature, an ability, a mode or a tour. Its picture
/// stands in a burst of light with its name under the headline, and the back button closes it. All of it is laid out in
/// "screens/parts/Unlocked", whose headline carries the markup around the name, which stands there as `{0}`.
class UnlockedScreen : public UIScreen {
protected:
    void OnCreated() override;
    /// What it announces. Call it from `OnOpened`.
    void ShowUnlocked(const Sprite* picture, const std::string& name);

    Ref<Image> icon;
    Ref<Label> unlockText;
    Ref<Button> backButton;

private:
    /// The headline as the template has it, before a name is put in.
    std::string _headlineFormat;

    DESCRIBE(UnlockedScreen, (UIScreen), icon, unlockText, backButton)
};

/// An announcement that is opened with what it announces.
template <class T>
using UnlockedScreenWith = UIScreenWith<T, UnlockedScreen>;

} // namespace App
