/*
 * Walks the rectangles of the canvases, handing the paint state down from parent to child, to list
 * the nodes that can be seen. The searches by text, name and component filter that list, which is
 * built anew for each call, so a result holds only until the screen changes. Tap points come from
 * a node's screen rectangle, cut by the display and by the ancestors that clip. FindCover then
 * compares what a hit test finds at that point with the node itself.
 */
#include "engine/ui/UiQuery.h"

#include "engine/base/TypeName.h"
#include "engine/platform/window/Display.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Painter.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/scroll/ScrollView.h"

#include <sstream>

namespace Engine::UiQuery {
namespace {

constexpr float FaintestAlpha = 0.01f;

// The determinant is 0 as soon as one axis is scaled to 0, so a rectangle flattened to a line
// counts as hidden too.
bool CanBeSeen(const PaintState& state) {
    return state.tint.a > FaintestAlpha && state.transform.GetDeterminant() != 0;
}

void AppendShown(RectTransform& rect, const PaintState& state, std::vector<Ref<Node>>& nodes) {
    // Leaves out the whole subtree, because the children would be drawn with a state derived from
    // this one.
    if (!CanBeSeen(state))
        return;
    nodes.emplace_back(&rect.GetNode());
    for (RectTransform* child : rect.GetChildren()) {
        // A nested canvas has its own turn in ListShownNodes; going into it here would list its
        // nodes twice.
        if (!child->IsCanvas())
            AppendShown(*child, Descend(state, *child), nodes);
    }
}

/// Empty when it shows no text.
std::string ReadText(const Node& node) {
    const Ref<Label> label = node.GetComponent<Label>();
    if (!label || !label->IsEnabled() || label->color.a <= FaintestAlpha)
        return {};
    // Reading word by word drops line breaks and repeated spaces, so "Play\n  now" becomes "Play
    // now".
    std::istringstream words{label->GetPlainText()};
    std::string text;
    for (std::string word; words >> word;)
        text += text.empty() ? word : " " + word;
    return text;
}

template <class Predicate>
std::vector<Ref<Node>> FindShown(Predicate matches) {
    std::vector<Ref<Node>> nodes = ListShownNodes();
    std::erase_if(nodes, [&](const Ref<Node>& node) { return !matches(*node); });
    return nodes;
}

// Without overlap the result has a min above its max: 0 to 10 and 20 to 30 give min 20, max 10.
// FindVisibleRect relies on that to tell that nothing is left.
Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

} // namespace

bool IsShown(const Node& node) {
    const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return rect && canvas && canvas->IsEnabled() && node.IsActiveInHierarchy() && CanBeSeen(FindPaintState(*rect));
}

std::vector<Ref<Node>> ListShownNodes() {
    // Layout moves nodes, so it has to be done before the walk reads their transforms.
    System<Canvases>().UpdateLayout();
    std::vector<Ref<Node>> nodes;
    for (const Canvas* canvas : System<Canvases>().GetAll())
        AppendShown(canvas->GetRectTransform(), FindPaintState(canvas->GetRectTransform()), nodes);
    // The walk adds a parent before its children, which are drawn over it, so the reversed list
    // has the children first.
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<ShownText> ListTexts() {
    std::vector<ShownText> texts;
    for (const Ref<Node>& node : ListShownNodes()) {
        if (std::string text = ReadText(*node); !text.empty())
            texts.push_back({std::move(text), node, FindVisibleRect(*node).has_value()});
    }
    return texts;
}

std::vector<Ref<Node>> FindByText(std::string_view text) {
    // An empty text finds nothing; otherwise it would match each shown node that has no text.
    return FindShown([&](const Node& node) { return !text.empty() && ReadText(node) == text; });
}

std::vector<Ref<Node>> FindById(std::string_view id) {
    return FindShown([&](const Node& node) { return node.name == id; });
}

std::vector<Ref<Node>> FindByComponent(std::string_view typeName) {
    return FindShown([&](const Node& node) {
        return std::ranges::any_of(node.GetAllComponents(), [&](const Owned<Component>& owned) {
            const Component& component = *owned;
            // This is the component's actual class, so the name of a base class does not find it.
            return ShortTypeName(typeid(component)) == typeName;
        });
    });
}

// The node must have a RectTransform.
std::optional<Rect> FindVisibleRect(const Node& node) {
    RectTransform* rect = &*node.GetComponent<RectTransform>();
    Rect visible = Intersect(rect->GetScreenRect(), {{}, System<Display>().GetSize()});
    // Starts at the parent, since a clip radius cuts a rectangle's children and not itself. It
    // ends at the nearest canvas, whose own clip still counts, so masks around a nested canvas do
    // not cut what is in it.
    while (!rect->IsCanvas() && (rect = rect->FindParent())) {
        if (std::ranges::any_of(rect->GetParts(), [](auto* part) { return part->GetClipRadius().has_value(); }))
            visible = Intersect(visible, rect->GetScreenRect());
    }
    // Equal edges pass, so a rectangle without width or height still has a place.
    return glm::all(glm::lessThanEqual(visible.min, visible.max)) ? std::optional{visible} : std::nullopt;
}

Vec2 GetTapPoint(const Node& node) {
    // When nothing is visible this is the middle of the whole rectangle, which may lie off the
    // display.
    return FindVisibleRect(node).value_or(node.GetComponent<RectTransform>()->GetScreenRect()).GetCenter();
}

void ScrollIntoView(const Node& node) {
    for (const Ref<ScrollView>& view : node.GetComponentsInParent<ScrollView>()) {
        // What belongs to a view but is not in its content does not move with it, so scrolling
        // could not bring it closer.
        if (view && node.IsBelow(view->GetContent().GetNode()))
            view->ScrollIntoView(*node.GetComponent<RectTransform>());
    }
}

Ref<Node> FindCover(const Node& node) {
    const Ref<Node> hit = HitTest(GetTapPoint(node));
    if (!hit || hit->IsBelow(node) || node.IsBelow(*hit))
        return nullptr;
    // A hit on a sibling is no cover if the press goes to something around both, as with the icon
    // and the caption of one button.
    const Ref<Node> target = FindPressTarget(hit);
    if (target && node.IsBelow(*target))
        return nullptr;
    // What lies beneath a text does not cover it: "tap to continue" stands over the backdrop that takes the tap.
    const std::vector<Ref<Node>> shown = ListShownNodes();
    const auto topmost =
        std::ranges::find_if(shown, [&](const Ref<Node>& each) { return each == hit || each == &node; });
    // For a node in a control it is not enough to be drawn on top, because the control itself has
    // to get the tap. For others, the hit is a cover only if it comes before the node in the list,
    // or if neither is listed.
    const bool isPartOfControl = bool{node.GetComponentInParent<Control>()};
    return isPartOfControl || topmost == shown.end() || *topmost == hit ? hit : nullptr;
}

bool IsEnabled(const Node& node) {
    const Ref<Control> control = node.GetComponentInParent<Control>();
    return control ? control->IsInteractable() : DoGroupsAllowInteraction(node);
}

bool IsTextInputFocused() {
    return bool{TextInput::GetFocused()};
}

} // namespace Engine::UiQuery
