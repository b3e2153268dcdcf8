#pragma once

#include "core/Prelude.h"
#include "core/injection/BindingScope.h"
#include "engine/scene/templates/Template.h"

#include <map>

namespace Content::LiveOps {

/// The landing's place for a live event's buttons, and its feature's way to its screens while the landing is there: a
/// feature's host answers the port that its rules ask, from when it wakes until it goes. It makes each event's button
/// once a visit, so that a button that was hidden stays away until the menu is entered again.
class LiveEventButtonHost : public Component {
public:
    void OnDestroy() override;

    DESCRIBE(LiveEventButtonHost, (Component))

protected:
    /// Binds this host as the feature's port, until it goes.
    template <class Port>
    void Answer(const Ref<Port>& port) {
        _bindings.Bind(port);
    }

    /// The event's button, made from the template under the host: null when this visit has made it already. It shows
    /// as its template has it, or stays hidden if it hides itself as it wakes, as one that waits for its event does.
    template <class Button>
    Ref<Button> MakeButton(const Prefab<Button>& buttonTemplate, const std::string& eventId) {
        if (_buttons.contains(eventId))
            return nullptr;
        const Ref<Button> button = buttonTemplate.Instantiate(&GetNode());
        _buttons.emplace(eventId, Ref<Node>{&button->GetNode()});
        return button;
    }
    /// Null once it has been hidden, and for an event that has none.
    template <class Button>
    Ref<Button> FindButton(std::string_view eventId) const {
        const Ref<Node> node = FindButtonNode(eventId);
        return node ? node->GetComponent<Button>() : nullptr;
    }
    /// The button goes; its event keeps its place, so that the visit makes it no more.
    void HideButton(std::string_view eventId);

private:
    Ref<Node> FindButtonNode(std::string_view eventId) const;

    BindingScope _bindings;
    std::map<std::string, Ref<Node>, std::less<>> _buttons;
};

} // namespace Content::LiveOps
