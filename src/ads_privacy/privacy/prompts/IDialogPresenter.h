#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// A question that is drawn by someone other than the framework, which finds it in the container when it is needed.
template <class Result>
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;
    virtual Task<Result> ShowWithResultAsync() = 0;
};

/// Gives the player's age in years.
class IAgeCheckPresenter : public IDialogPresenter<int> {};

/// Gives whether the player accepts personalised ads.
class IGdprPresenter : public IDialogPresenter<bool> {};

} // namespace VornGames::Framework::VornHalyx::Privacy
