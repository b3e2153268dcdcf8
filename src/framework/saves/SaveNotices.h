#pragma once

#include "framework/lifecycle/Lifecycle.h"
#include "framework/popups/VornPopupHandler.h"

namespace VornGames::Framework::Saves {

/// Tells the player, above whatever scene is showing, when their progress cannot be saved for lack of room (once until
/// it can be again), and when some of it could not be read (once a launch).
class SaveNotices : public Object, public IVornInitializable {
public:
    explicit SaveNotices(Ref<Popup::VornPopupHandler> popups) : _popups(std::move(popups)) {}

    void Init() override;

private:
    void OnOutOfSpace(bool isOutOfSpace);
    void ShowProgressLost();

    Ref<Popup::VornPopupHandler> _popups;
    bool _isListening = false;
    bool _hasToldOfLoss = false;
};

} // namespace VornGames::Framework::Saves
