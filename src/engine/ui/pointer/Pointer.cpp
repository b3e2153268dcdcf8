/*
 * Turns one finger's movement into press, hover, click and drag calls. `Press` fixes `_hit` and
 * `_pressed`, `Move` updates the hover and may start a drag, and `Release` ends whatever is still
 * going on. Presses go to the nearest handling node, while drags are chosen among all running
 * handlers from `_hit` upwards. Handlers can change the scene during any call, so references are
 * tested again before use.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/base/Errors.h"
#include "engine/input/Finger.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/HitTest.h"

namespace Engine {
namespace {

/// In canvas units.
constexpr float DragThreshold = 24;

// The handler interfaces know nothing of being enabled, so the question goes to the component
// behind them. An absent handler is not running.
template <class Handler>
bool IsRunning(const Ref<Handler>& handler) {
    const Ref<Component> component = handler.template As<Component>();
    return component && component->IsActiveAndEnabled();
}

/// Those of the node and its ancestors that are running, innermost first.
std::vector<Ref<IDragHandler>> ListDragHandlers(const Ref<Node>& hit) {
    auto handlers = hit ? hit->GetComponentsInParent<IDragHandler>() : std::vector<Ref<IDragHandler>>{};
    std::erase_if(handlers, [](const Ref<IDragHandler>& each) {
        return !IsRunning(each) || !DoGroupsAllowInteraction(each.As<Component>()->GetNode());
    });
    return handlers;
}

void Send(const Ref<Node>& node, void (IPointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // Up and exit also reach components that have since been disabled, so that they can undo what
    // a down or an enter began.
    const bool isEnding = hook == &IPointerHandler::OnPointerUp || hook == &IPointerHandler::OnPointerExit;
    // By index, since a handler may add components or destroy the node.
    for (std::size_t i = 0; node && i < node->GetAllComponents().size(); ++i) {
        Component* component = node->GetAllComponents()[i].Get();
        auto* handler = dynamic_cast<IPointerHandler*>(component);
        if (handler && (isEnding || component->IsActiveAndEnabled()))
            RunGuarded([&] { (handler->*hook)(event); });
    }
}

} // namespace

Ref<Node> FindPressTarget(const Ref<Node>& hit) {
    const auto handlesPresses = [](const Owned<Component>& each) {
        return each->IsActiveAndEnabled() && dynamic_cast<IPointerHandler*>(each.Get());
    };
    Ref<Node> node = hit;
    while (node && std::ranges::none_of(node->GetAllComponents(), handlesPresses))
        node = node->GetParent();
    return node;
}

void SendWheel(Vec2 pixel, float notches) {
    // The list was made before any handler ran, so each entry is tested again in case an earlier
    // one destroyed it.
    for (const Ref<IDragHandler>& handler : ListDragHandlers(HitTest(pixel))) {
        if (handler && handler->OnWheel(notches))
            return;
    }
}

void Pointer::Press(const Finger& finger) {
    _event = {.fingerId = finger.id, .position = finger.startPosition, .pressPosition = finger.startPosition};
    _hit = HitTest(_event.position);
    bool isSpent = false;
    // Every handler is asked, even after one has spent the touch. `_hit` stays set in that case,
    // so the finger can still start a drag.
    for (const Ref<IDragHandler>& handler : ListDragHandlers(_hit))
        RunGuarded([&] { isSpent |= handler && handler->InterceptPress(_event); });
    _pressed = isSpent ? nullptr : FindPressTarget(_hit);
    // Comes before the down, so a node is entered before it is pressed.
    Hover(_hit);
    Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void Pointer::Move(const Finger& finger) {
    _event.delta = finger.position - std::exchange(_event.position, finger.position);
    if (_event.delta == Vec2{0})
        return;
    // Measured from the landing point in canvas units: at scale 2 a drag begins beyond 48 pixels.
    const float travelled = glm::distance(_event.position, _event.pressPosition) / Canvas::GetScaleFactor();
    if (!_event.isDragging && travelled > DragThreshold)
        BeginDrag();

    Hover(HitTest(_event.position));
    Send(_pressed, &IPointerHandler::OnPointerMove, _event);
    if (IsRunning(_dragged))
        RunGuarded([&] { _dragged->OnDrag(_event); });
}

void Pointer::Release(bool isCancelled) {
    const Ref<Node> pressed = _pressed;
    // Worked out before `EndPress`, which clears `_pressed` and runs handlers that may move or
    // destroy nodes. Distance alone does not rule out a click; a drag that found a handler does.
    const bool isClick = !isCancelled && !_dragged && FindPressTarget(HitTest(_event.position)) == pressed;
    EndPress(isCancelled);
    if (isClick)
        Send(pressed, &IPointerHandler::OnPointerClick, _event);
    if (_dragged)
        RunGuarded([&] { _dragged->OnEndDrag(_event); });
    // Last of all, so the exit follows the up, the click and the end of the drag.
    Hover(nullptr);
}

void Pointer::Hover(const Ref<Node>& hit) {
    const Ref<Node> target = FindPressTarget(hit);
    // Moving between children of the same target sends neither exit nor enter.
    if (target == _hovered)
        return;
    Send(std::exchange(_hovered, target), &IPointerHandler::OnPointerExit, _event);
    Send(target, &IPointerHandler::OnPointerEnter, _event);
}

void Pointer::BeginDrag() {
    // Set even if no handler turns up, so that `Move` tries this only once per press.
    _event.isDragging = true;
    const auto handlers = ListDragHandlers(_hit);
    if (handlers.empty())
        return;
    // The innermost willing handler wins; if all decline, the innermost one gets the drag anyway.
    const auto willing = std::ranges::find_if(handlers, [&](const auto& each) { return each->WantsDrag(_event); });
    _dragged = willing != handlers.end() ? *willing : handlers.front();

    // A node that is both pressed and dragged keeps its press. Any other press ends here as
    // cancelled, and its up may destroy the drag handler, hence the test that follows.
    if (_pressed != &_dragged.As<Component>()->GetNode())
        EndPress(true);
    if (_dragged)
        RunGuarded([&] { _dragged->OnBeginDrag(_event); });
}

void Pointer::EndPress(bool isCancelled) {
    PointerEvent event = _event;
    event.isCancelled = isCancelled;
    // `_pressed` is emptied before the up goes out, so a press cannot be ended twice.
    Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, event);
}

} // namespace Engine
