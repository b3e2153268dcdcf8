#pragma once

#include "app/Prelude.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Kto::UI {

/// Holds the player behind a loading overlay while content that the screen in front needs is loading, for at most a
/// few seconds at a time.
class PreLoadingService : public Object, public IInjectionReady {
public:
    /// The longest that the overlay stays open at a time, in seconds of game time.
    static constexpr double AutoCloseSeconds = 6;

    void OnReady() override {}

    /// Starts the load now. Once `condition` holds and the load is still pending, the overlay covers the screen for as
    /// long as loads are pending. A load is forgotten when it ends, however it ends, and its condition is not asked
    /// after that. The condition is asked only once the frame has listed its screens.
    void AddLoadTask(std::function<Task<>()> taskFactory, std::function<bool()> condition);

    bool HasPendingLoads() const { return !_pendingLoads.empty(); }

private:
    Task<> Load(std::function<Task<>()> taskFactory, std::function<bool()> condition);
    bool IsPending(int load) const { return std::ranges::find(_pendingLoads, load) != _pendingLoads.end(); }
    Task<> Track(int load, Task<> task);
    Task<> AutoClose();
    void CloseOverlay();

    Inject<UIFrame> _uiFrame{this};
    /// Each call's load, by the number it was given.
    std::vector<int> _pendingLoads;
    int _nextLoad = 0;
};

} // namespace Kto::UI
