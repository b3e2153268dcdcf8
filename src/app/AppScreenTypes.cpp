/*
 * Enters the app-wide screens, widgets and currency-flow settings in the type registry that the
 * caller passes in. RegisterAppTypes runs it as one step of the app's registration, and it keeps
 * no state of its own. The settings are bound to a data path, while components are listed by class
 * alone. A new shared screen or widget therefore needs its header above and its class in one of
 * the lists.
 */
#include "app/AppScreenTypes.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/UIFlowHandler.h"
#include "app/economy/flow/UIFlowSettingsData.h"
#include "app/feedback/ToastScreen.h"
#include "app/settings/AudioSettingController.h"
#include "app/settings/ChatLinkButton.h"
#include "app/settings/HapticsSettingController.h"
#include "app/settings/SettingsButtonController.h"
#include "app/settings/SupportController.h"
#include "app/ui_framework/animation/SimpleAnimation.h"
#include "app/ui_framework/doobers/DooberPanel.h"
#include "app/ui_framework/doobers/DooberScreen.h"
#include "app/ui_framework/helpers/NestedContentSizeFitter.h"
#include "app/ui_framework/helpers/PreLoadingScreen.h"
#include "app/ui_framework/helpers/PreloaderView.h"
#include "app/ui_framework/helpers/RotateOverTime.h"
#include "app/ui_framework/helpers/UIRotate.h"
#include "app/ui_framework/helpers/WorldTargetPin.h"
#include "app/ui_framework/relays/UIDragHandler.h"
#include "app/ui_framework/relays/UIPointerHandler.h"
#include "app/ui_framework/screens/GoesBack.h"
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "app/ui_framework/tutorial/TutorialHandController.h"
#include "app/unlocks/CurrencyUnlockedScreen.h"
#include "app/unlocks/FeatureUnlockedScreen.h"
#include "engine/assets/TypeRegistry.h"

namespace App {

void RegisterAppScreenTypes(TypeRegistry& types) {
    using namespace Kto::Settings;
    using namespace Kto::UI;

    // A single settings object with its own path, unlike the component lists below, which name no
    // data.
    types.AddSingle<UIFlowSettingsData>("data/currency_flow.json");
    types.AddComponents<CurrencyBar, CurrencyUnlockedScreen, FeatureUnlockedScreen, ToastScreen, UIFlowHandler>();
    // SettingsMenuScreen and ToggleButton have no header of their own name above, so they arrive
    // through the others; dropping an include that looks unneeded can break this list. The same
    // holds for DooberElement below.
    types.AddComponents<AudioSettingController, ChatLinkButton, HapticsSettingController, SettingsButtonController,
                        SettingsMenuScreen, SupportController, ToggleButton>();
    types.AddComponents<GoesBack, Kto::UI::PreLoadingScreen>();
    // The last name is a class inside a namespace of the same name, so both parts are needed.
    types.AddComponents<DooberElement, DooberPanel, DooberScreen, Kto::SimpleAnimation::SimpleAnimation>();
    types.AddComponents<Zemi::UI::NestedContentSizeFitter, PreloaderView, RotateOverTime, UIRotate, WorldTargetPin>();
    types.AddComponents<Main::MaskTutorialController, Shop::UI::UIDragHandler, Shop::UI::UIPointerHandler,
                        Shop::UI::TutorialHandController>();
}

} // namespace App
