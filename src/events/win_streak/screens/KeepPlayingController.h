#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "events/win_streak/WinStreakPathData.h"
#include "rewards/reveal/screens/RewardContainer.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Core { class CurrencySave; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Events::WinStreakPath {
class WinStreakPathSave;
class WinStreakPathService;
} // namespace Events::WinStreakPath

namespace Events::WinStreakPath::UI {

/// What a lost match asks: keep the streak for its price or for a rewarded ad, or give it up with what it has
/// collected. The price grows with the streak.
class KeepPlayingController : public Component {
public:
    static constexpr const char* KeepPlayingWithAdKey = "keep_playing_with_ad";
    /// The keep type of a streak kept by watching an ad.
    static constexpr const char* RewardedKeepType = "rewarded";

    /// With the keep type: the currency's id, or "rewarded".
    Event<const std::string&> Continue;
    Event<> Cancelled;

    void Awake() override;
    void OnEnable() override;

    void Initialize(const RoundData& round, std::string eventId);
    int GetContinueCost() const;
    void SetRewards(const std::vector<Rewards::RawRewardData>& acquired);

private:
    Routine RefreshWhenReady();
    void Refresh();
    void OnCurrencyClicked();
    void OnAdClicked();
    Task<> WatchAd();
    int GetWinCount() const;
    std::string GetCurrencyUid() const;
    /// By the clock, at the moment of asking.
    bool IsEventRunning() const;

    Inject<WinStreakPathSave> _save{this};
    Inject<WinStreakPathService> _service{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<Button> currencyButton;
    Ref<Label> currencyText;
    Ref<Button> adButton;
    Ref<Button> cancelButton;
    Ref<Rewards::RewardContainer> rewardContainer;
    Ref<Label> streakText;

    const RoundData* _round = nullptr;
    std::string _eventId;
    std::string _currencyFormat;
    bool _isWatching = false;

    DESCRIBE(KeepPlayingController, (Component), currencyButton, currencyText, adButton, cancelButton, rewardContainer,
             streakText)
};

} // namespace Events::WinStreakPath::UI
