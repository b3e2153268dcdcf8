#pragma once

#include "app/ui_framework/screens/UIScreen.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Game {

class IRespawnOfferScreen;

/// The offer to come back from a knock-out by watching an ad.
class RespawnOffer final : public Object {
public:
    static constexpr const char* RespawnWithAdKey = "respawn_with_ad_daily";

    /// The ad has been watched, and the countdown begins.
    Event<> OnRespawnStart;
    Event<> OnRespawnComplete;
    Event<> OnGiveUp;

    /// Once the frame has its screens. `screen` is an `IRespawnOfferScreen`.
    void Initialize(const Prefab<UIScreen>& screen, float countdownSeconds);
    void Open() const;
    /// Does nothing unless it is open.
    void Close() const;

private:
    Task<> WatchAd();

    Inject<UIFrame> _uiFrame{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<UIScreen> _screen;
    Ref<IRespawnOfferScreen> _offer;
    float _countdownSeconds = 0;
};

} // namespace Game
