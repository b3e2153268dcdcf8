#pragma once

#include "ads_privacy/privacy/consents/IConsentsService.h"
#include "ads_privacy/privacy/prompts/IDialogPresenter.h"
#include "framework/container/DiContainer.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Asks the player's age if the backend wants it, which then decides what features they are eligible for.
class FevService : public Object {
public:
    FevService(Ref<IConsentsService> consents, Ref<DiContainer> container)
        : _consents(std::move(consents)), _container(std::move(container)) {}

    /// Fails if it has to ask and no `IAgeCheckPresenter` is bound.
    Task<> StartAsync() {
        if (!_consents->IsAgeCheckRequired())
            co_return;
        const int age = co_await _container->Resolve<IAgeCheckPresenter>()->ShowWithResultAsync();
        co_await _consents->SetPlayerAgeAsync(age);
    }

private:
    Ref<IConsentsService> _consents;
    Ref<DiContainer> _container;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
