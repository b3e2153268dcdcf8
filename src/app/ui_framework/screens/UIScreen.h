#pragma once

// A screen is a class, and a template whose root carries it:
//
//     class PauseScreen : public UIScreen {                         <Popup title="Paused">
//         void OnCreated() override {                                 <PauseScreen/>
//             _resume->OnClick.Subscribe(this, &PauseScreen::Close);  <Button id="resume" text="RESUME"/>
//         }                                                         </Popup>
//         Ref<Button> _resume;
//         DESCRIBE(PauseScreen, (UIScreen), _resume)
//     };
//
// The scene's `UISettingsData` lists the template, and its `UIFrame` opens it: `_frame->Open<PauseScreen>()`.

#include "app/Prelude.h"

namespace Kto::UiFramework {

/// The base of every full screen and popup. It is open while its node is active. Its injected fields are filled as
/// its template makes it, as any component's are.
class UIScreen : public Component {
public:
    Event<UIScreen&> OnOpenEvent;
    Event<UIScreen&> OnCloseEvent;

    bool IsOpened() const { return _isOpened; }
    /// While an `OpenAsync` runs, which refuses a second one.
    bool IsOpening() const { return _isOpening; }

    /// These show or hide it, raise the event, and only then run the hook. Doing either twice is only a warning.
    void Open();
    void Close();
    /// These run both hooks first: it appears once it is prepared, and stays visible while it plays its exit.
    Task<> OpenAsync();
    Task<> CloseAsync();

    /// Ends when it next closes, or at once if it is closed.
    Task<> WaitForClose();

    /// It hides the screens beneath it, and so takes every touch that lands on it, even where it shows nothing that
    /// reacts: a tap on its empty parts never presses what it covers.
    bool fullScreen = false;

protected:
    /// Once, while it is still closed. The place to subscribe to its own controls.
    virtual void OnCreated() {}
    /// Only for a screen that is created by an asynchronous call.
    virtual Task<> OnCreatedAsync() { return Task<>::Completed(); }
    virtual void OnOpened() {}
    virtual Task<> OnOpenedAsync() { return Task<>::Completed(); }
    virtual void OnClosed() {}
    virtual Task<> OnClosedAsync() { return Task<>::Completed(); }

private:
    friend class UIFrame;

    bool WarnIfAlready(bool opened) const;
    void SetOpened(bool opened);

    bool _isOpened = false;
    bool _isOpening = false;

    DESCRIBE(UIScreen, (Component), fullScreen)
};

/// A screen that is opened with a payload: `_frame->Open<ChestScreen>({.chest = chest})`.
template <class T, std::derived_from<UIScreen> Base = UIScreen>
class UIScreenWith : public Base {
public:
    using Payload = T;

    /// The latest that it was given, even if it was open at the time.
    T Parameters{};

    using Base::Open;
    using Base::OpenAsync;

    void Open(T parameters) {
        Parameters = std::move(parameters);
        Open();
    }

    Task<> OpenAsync(T parameters) {
        if (this->IsOpening())
            return Base::OpenAsync();
        Parameters = std::move(parameters);
        return OpenAsync();
    }

    DESCRIBE(UIScreenWith, (Base))
};

} // namespace Kto::UiFramework
