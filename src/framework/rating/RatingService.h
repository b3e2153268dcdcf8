#pragma once

#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/lifecycle/Initializers.h"
#include "framework/rating/IRatingPlugin.h"
#include "framework/rating/IRatingProvider.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Rating {

/// Counts the moments at which a prompt would fit, and asks at a happy one once there have been enough. It takes its
/// thresholds from the configuration as that stands at start-up.
class RatingService : public Object,
                      public IRatingProvider,
                      public IRatingServiceInitializer,
                      public IVornFrameworkDisposable {
public:
    RatingService(Ref<VornFrameworkSettings> settings, Ref<Configs::VornFrameworkConfigs> configs,
                  Ref<IRatingPlugin> plugin)
        : _settings(std::move(settings)), _configs(std::move(configs)), _plugin(std::move(plugin)) {}

    bool IsReady() const override { return _isReady; }
    Task<> InitAsync() override;
    void Dispose() override { _isReady = false; }

    bool WillShowFirstRating() const override;
    bool OnReadyToShowRating(bool isPlayerHappy) override;
    void ForceShow() override { _plugin->ForceShow(); }
    /// Shows the prompt for a game that is in the store already, for testers of one that is not.
    Task<> ForceShowTesting();

private:
    bool IsFirstDue(bool isPlayerHappy) const;
    bool IsDueAgain(bool isPlayerHappy) const;
    void Log(std::string_view message) const;

    Ref<VornFrameworkSettings> _settings;
    Ref<Configs::VornFrameworkConfigs> _configs;
    Ref<IRatingPlugin> _plugin;
    int _minimumGamesPlayed = 0;
    int _firstRatingThreshold = 0;
    bool _isEnabled = false;
    bool _isReady = false;
};

} // namespace VornGames::Framework::Rating
