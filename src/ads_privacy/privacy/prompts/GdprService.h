#pragma once

#include "ads_privacy/privacy/consents/IConsentsService.h"
#include "ads_privacy/privacy/prompts/IDialogPresenter.h"
#include "framework/container/DiContainer.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Asks for consent to personalised ads, for a game that draws this question itself. The start-up does not run it.
class GdprService : public Object {
public:
    GdprService(Ref<IConsentsService> consents, Ref<DiContainer> container)
        : _consents(std::move(consents)), _container(std::move(container)) {}

    /// Asks until the player accepts. Fails if it has to ask and no `IGdprPresenter` is bound.
    Task<> StartAsync();
    void RedirectToPrivacy() const;
    void RedirectToOptions() const;

private:
    bool IsUnanswered() const;

    Ref<IConsentsService> _consents;
    Ref<DiContainer> _container;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
