#pragma once

#include "framework/popups/VornPopup.h"

namespace VornGames::Framework::Popup {

/// Opens and closes the framework's popups, on the layer above all scenes.
class VornPopupHandler : public Object {
public:
    struct Settings : Asset {
        std::vector<Prefab<VornPopup>> popupTemplates;

        DESCRIBE(Settings, (Asset), popupTemplates)
    };

    explicit VornPopupHandler(Ref<DiContainer> container) : _container(std::move(container)) {}

    /// Opens the listed popup of exactly that class, after `delay` seconds of game time.
    template <class T>
    void Show(float delay = 0) {
        Show(typeid(T), delay);
    }
    void Show(const Prefab<VornPopup>& popupTemplate, float delay = 0);

    /// Closes the first that is open of exactly that class. False if there is none.
    template <class T>
    bool Hide() {
        return Hide(typeid(T));
    }
    void CloseAllPopups();

protected:
    void OnMade() override;

private:
    void Show(std::type_index type, float delay);
    bool Hide(std::type_index type);

    Ref<DiContainer> _container;
    /// In the order they were opened.
    std::vector<Ref<VornPopup>> _activePopups;
};

} // namespace VornGames::Framework::Popup
