#pragma once

#include "app/Prelude.h"
#include "core/rewards/RewardInfo.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace App { class AnalyticService; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Rewards {

struct ChestData;
struct ChestDatabase;
class RewardProcessor;
class RewardSequenceScreen;

/// Shows what a chest gave, which has been granted already, and may offer a second chest for watching an ad. It lives
/// in the menu's context, and keeps only what the sequence on screen needs.
class RewardSequenceManager : public Object {
public:
    /// The rewarded ad's placement.
    static constexpr const char* FreeChestWithAdKey = "free_chest_with_ad";

    /// The screen opens inside this call. `onComplete` runs once, when the sequence closes, or when the free chest's
    /// sequence that replaced it closes.
    void Open(const ChestData* chest, const RewardInfos& rewards, bool freeWithAdEnabled, std::string source,
              Callback<> onComplete = {});

private:
    void Unsubscribe();
    void OnClosed();
    Task<> OnFreeWithAd();

    Inject<UIFrame> _uiFrame{this};
    Inject<const ChestDatabase> _chestDatabase{this};
    Inject<RewardProcessor> _rewardProcessor{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<RewardSequenceScreen> _screen;
    const ChestData* _chest = nullptr;
    std::string _source;
    Callback<> _onComplete;
    bool _isWatchingAd = false;
};

} // namespace Rewards
