#pragma once

#include "ads_privacy/privacy/common/DialogFactory.h"
#include "ads_privacy/privacy/common/SessionService.h"
#include "ads_privacy/privacy/erasure/ErasureDialog.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Shows the erasure notice whenever it learns that the player's data is to be erased.
class ErasureService : public Object {
public:
    using Erasure = Halyx::Eraser::Erasure;

    ErasureService(Ref<DialogFactory<Halyx::ErasureDialog>> dialogFactory, Ref<ISessionProvider> sessionProvider)
        : _dialogFactory(std::move(dialogFactory)), _eraser(std::move(sessionProvider)) {}

    /// Its time limit covers the player's reading too. The notice stays up after it.
    Task<> StartAsync();
    /// Gives the erasure as it was scheduled, once the notice has been closed.
    Task<Erasure> RequestErasureAsync();
    Task<bool> IsErasureRequested();
    void Dispose() { _eraser.Dispose(); }

private:
    Task<Erasure> ShowNoticeIfDue(Task<Erasure> request);

    Ref<DialogFactory<Halyx::ErasureDialog>> _dialogFactory;
    SessionService<Halyx::Eraser> _eraser;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
