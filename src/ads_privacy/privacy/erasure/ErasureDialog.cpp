/*
 * Tells the player of a coming erasure and cancels it once they close the notice. InitializeAsync
 * must succeed first: it fetches the date into `_scheduledErasure`, which ShowAsync needs for the
 * title and takes as the sign that it may go on. ShowAsync then waits for the alert to close and
 * hands over to Cancel.
 */
#include "ads_privacy/privacy/erasure/ErasureDialog.h"

#include "ads_privacy/privacy/common/GdprEvent.h"
#include "ads_privacy/privacy/common/Locale.h"
#include "ads_privacy/privacy/erasure/ErasureStrings.h"
#include "backend/HalyxException.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>

namespace Halyx {
namespace {

using VornGames::Framework::VornHalyx::HalyxException;

constexpr Logger Out{"ErasureDialog"};

} // namespace

Task<> ErasureDialog::InitializeAsync() {
    // A second call after a success does nothing, and so keeps the date first read.
    if (_scheduledErasure)
        co_return;
    Eraser::Erasure erasure;
    try {
        erasure = co_await _eraser->GetErasureStateAsync();
    } catch (const HalyxException<Eraser::ErrorCode>& error) {
        Out.Warning("failed to get erasure state");
        const bool isNetwork = error.ErrorCode == Eraser::ErrorCode::NetworkError;
        // Callers of the dialog catch its own ErrorCode, so the Eraser's code is translated and
        // its message kept.
        throw HalyxException{isNetwork ? ErrorCode::NetworkError : ErrorCode::OtherError, error.what()};
    }
    // Tested before IsPending, which is false for a finished erasure too and would report it as
    // not scheduled.
    if (erasure.State == Eraser::Erasure::ErasureState::StateSucceeded)
        throw HalyxException{ErrorCode::AlreadyErasedError, "Player was already erased"};
    if (!erasure.IsPending())
        throw HalyxException{ErrorCode::NotScheduledError, "Not scheduled"};
    _scheduledErasure = erasure.ScheduledErasure;
}

Task<> ErasureDialog::ShowAsync() {
    if (!_scheduledErasure)
        co_return Out.Error("Attempt to show without prior init");

    const ErasureStrings texts = ErasureStrings::Load(_desiredLocale);
    const std::string title = boost::replace_all_copy(texts.Title, "{0}", Locale::FormatDateTime(*_scheduledErasure));
    const TaskSource<> closed;
    // The button's callback completes a copy of `closed`, and that ends the wait below.
    _dialogs->Alert(title, texts.Body, texts.ButtonCancel, {this, [closed] { closed.Complete(); }});
    // Records the locale of the translation in use, not the one asked for; it is empty for the
    // built-in English.
    LogGdprEvent("erasure_dialog_shown", {{"locale", texts.Locale}});
    co_await closed.GetTask();
    co_await Cancel();
}

Task<> ErasureDialog::Cancel() {
    // A refused or failed cancellation is logged and not passed on, so ShowAsync still ends
    // normally.
    try {
        co_await _eraser->CancelErasureAsync();
        Out.Info("Erasure cancelled");
    } catch (const HalyxException<Eraser::ErrorCode>& error) {
        _isErased = boost::contains(error.what(), "Erasure can not be cancelled");
        Out.Warning("Failed to cancel erasure");
    }
}

} // namespace Halyx
