/*
 * Makes the UI known to the template reader and to animation clips. Elements tie a tag to the set
 * of components that its node gets, and controls tie a tag to a template. Components registered by
 * themselves can be put on a node made by another tag. Animated properties tie a name in a clip to
 * a field or a pair of accessors. RegisterUiTypes runs all of these steps.
 */
#include "engine/ui/UiTypes.h"

#include "engine/animation/clips/AnimatedProperties.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Sound.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/ClipMask.h"
#include "engine/ui/controls/Caption.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/Popup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/TextLinks.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/effects/Entrance.h"
#include "engine/ui/effects/UiEffect.h"
#include "engine/ui/effects/UiFlow.h"
#include "engine/ui/effects/WorldFollower.h"
#include "engine/ui/graphics/CutOutMask.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SafeArea.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace Engine {
namespace {

// RectTransform comes first in each, so every tag here makes a node with a place and a size. A
// Panel has nothing else, and Screen and Group differ in name only.
void RegisterElements(TypeRegistry& types) {
    types.AddElement<RectTransform, Canvas>("Canvas");
    types.AddElement<RectTransform, CanvasGroup>("Screen");
    types.AddElement<RectTransform, CanvasGroup>("Group");
    types.AddElement<RectTransform>("Panel");
    types.AddElement<RectTransform, SafeArea>("SafeArea");
    types.AddElement<RectTransform, RowLayout>("Row");
    types.AddElement<RectTransform, ColumnLayout>("Column");
    types.AddElement<RectTransform, GridLayout>("Grid");
    types.AddElement<RectTransform, Box>("Box");
    types.AddElement<RectTransform, Image>("Image");
    types.AddElement<RectTransform, RawImage>("RawImage");
    types.AddElement<RectTransform, Label>("Label");
    types.AddElement<RectTransform, CutOutMask>("CutOutMask");
    types.AddElement<RectTransform, UiEffect>("UiEffect");
    types.AddElement<RectTransform, UiFlow>("UiFlow");
}

/// A control's own name is the tag of its ready-made template, so its bare component goes by another.
void RegisterControls(TypeRegistry& types) {
    // The tag is also the template's file name: "Slider" leads to "controls/Slider". The loop
    // variable is a std::string so that the path can be joined with +.
    for (const std::string tag : {"Button", "Toggle", "Tab", "ProgressBar", "Slider", "TextInput", "Joystick", "Popup",
                                  "ScrollView", "ScrollRow", "RecyclingList"})
        types.AddTemplateElement(tag, "controls/" + tag);

    // These names are a contract with the templates: renaming one here means renaming it wherever
    // a template uses it. Tab and ScrollRow have a template above but no component of their own
    // here.
    types.AddComponent<Button>("Pressable");
    types.AddComponent<Toggle>("Toggleable");
    types.AddComponent<ProgressBar>("Fillable");
    types.AddComponent<Slider>("Slidable");
    types.AddComponent<TextInput>("Editable");
    types.AddComponent<Joystick>("Steerable");
    types.AddComponent<Popup>("PopupFrame");
    types.AddComponent<ScrollView>("Scrollable");
    types.AddComponent<RecyclingList>("Recycling");
}

// "alpha" and "fill" are each added twice, for different component classes, so a name is only
// unique together with its class. Fields are written directly; accessors are used where setting a
// value involves more than one field or further work.
void RegisterAnimatedProperties(AnimatedProperties& properties) {
    properties.Add("color", &Graphic::color);
    properties.Add<Graphic>("alpha", &Graphic::GetAlpha, &Graphic::SetAlpha);
    properties.Add("alpha", &CanvasGroup::alpha);
    properties.Add("fill", &FilledGraphic::fillAmount);
    properties.Add<ProgressBar>("fill", &ProgressBar::GetProgress, &ProgressBar::SetProgress);
    // Goes through SetSize, so that a clip that changes the size also has the layout done again.
    properties.Add<RectTransform>("size", &RectTransform::GetSize, &RectTransform::SetSize);
    // From the anchors, so that a clip holds wherever the layout puts the node.
    properties.Add<RectTransform>(
        "position", [](RectTransform& rect) { return Vec3{rect.GetAnchoredPosition(), 0}; },
        [](RectTransform& rect, Vec3 position) { rect.SetAnchoredPosition(position); }, AnimatedProperty::Mix::Offset);
}

} // namespace

void RegisterUiTypes(TypeRegistry& types) {
    RegisterElements(types);
    RegisterControls(types);
    // These are given without a name. The three layouts and CanvasGroup also come with tags above;
    // listed here, they can be added to an element of another kind, such as a Box that arranges
    // its children in a row.
    types.AddComponents<RowLayout, ColumnLayout, GridLayout, CanvasGroup, ClipMask, Caption, ToggleGroup, TextLinks,
                        Entrance, WorldFollower>();
    // The properties live in a system of their own, not in the registry that is passed in.
    RegisterAnimatedProperties(System<AnimatedProperties>());
}

} // namespace Engine
