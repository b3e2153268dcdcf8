/*
 * Chooses the ad service and its units by one test, whether the container can resolve an
 * `IMediationSdk`. MakeService builds the dependencies, has MakeUnits create the five units from
 * the settings, and passes both to the service it picks. GetMediationType repeats the same test
 * for analytics, so the binding of the SDK must not change between the two.
 */
#include "ads_privacy/ads/AdServiceInstaller.h"

#include "ads_privacy/ads/DebugAdOptions.h"
#include "ads_privacy/ads/PlaceholderAdService.h"
#include "ads_privacy/ads/mediation/MediationAdService.h"
#include "ads_privacy/ads/mediation/MediationAppOpenAd.h"
#include "ads_privacy/ads/mediation/MediationBannerAd.h"
#include "ads_privacy/ads/mediation/MediationInterstitialAd.h"
#include "ads_privacy/ads/mediation/MediationRewardedAd.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Ads {
namespace {

std::string GetMediationType(DiContainer& container) {
    const Ref<IMediationSdk> sdk = container.TryResolve<IMediationSdk>();
    return sdk ? sdk->GetName() : "Placeholder";
}

// The type arguments choose the unit classes, and `sdk` is whatever their constructors need after
// the setup: nothing for the plain units, the SDK reference for the mediation ones. The portfolio
// unit has the same type in both cases and does not receive it.
template <class Banner, class Interstitial, class Rewarded, class AppOpen>
AdService::Units MakeUnits(DiContainer& container, const auto&... sdk) {
    const VornFrameworkSettings& settings = *container.Resolve<VornFrameworkSettings>();
    const auto setUp = [&](const Common::VornPlatformSpecificString& id) {
        return AdUnitBase::Setup{container.Resolve<Analytics::IVornAnalyticsProvider>(), GetMediationType(container),
                                 id.GetValue()};
    };
    // Blank entries are dropped, so ids of "a", "" and "b" give a list of "a" and "b". The
    // portfolio unit takes this list as its second argument, while the other units get their
    // single id through the setup.
    std::vector<std::string> portfolioIds;
    for (const auto& id : settings.PortfolioAdUnits) {
        if (!id.GetValue().empty())
            portfolioIds.push_back(id.GetValue());
    }

    const AdUnitDetails& ids = settings.MediationSdkAdUnits;
    return {.banner = Make<Banner>(setUp(ids.BannerAdUnit), sdk...),
            .interstitial = Make<Interstitial>(setUp(ids.InterstitialAdUnit), sdk...),
            .rewarded = Make<Rewarded>(setUp(ids.RewardedVideoAdUnit), sdk...),
            .appOpen = Make<AppOpen>(setUp(ids.AppOpenAdUnit), sdk...),
            .portfolio = Make<VornPortfolioAd>(setUp({}), std::move(portfolioIds))};
}

Owned<AdService> MakeService(DiContainer& container) {
    // What is fetched with TryResolve may be null, so AdService tests `rating` before using it.
    // The rest is required.
    const AdService::Dependencies dependencies{
        .configs = container.Resolve<Configs::VornFrameworkConfigs>(),
        .analytics = container.Resolve<Analytics::IVornAnalyticsProvider>(),
        .rating = container.TryResolve<Rating::IRatingProvider>(),
        .session = container.Resolve<VornHalyx::ISessionProvider>(),
        .privacy = container.Resolve<VornHalyx::Privacy::IPrivacyProvider>(),
        .promotionViews = container.TryResolve<Halyx::IAdViewFactory>(),
    };
    const Ref<IMediationSdk> sdk = container.TryResolve<IMediationSdk>();
    if (!sdk)
        return Make<PlaceholderAdService>(
            dependencies, MakeUnits<BannerAd, VornInterstitialAd, RewardedVideoAd, AppOpenAd>(container));
    // The service and its four mediation units share one SDK object, so the reports that the
    // service subscribes to come from the same SDK that the units were given.
    return Make<MediationAdService>(
        dependencies,
        MakeUnits<MediationBannerAd, MediationInterstitialAd, MediationRewardedAd, MediationAppOpenAd>(container, sdk),
        sdk, container.Resolve<VornFrameworkSettings>()->MediationSdkKey,
        container.Resolve<Analytics::IAppEventsService>());
}

} // namespace

void AdServiceInstaller::InstallBindings(DiContainer& container) {
    container.BindSingle<AdServiceInstaller>();
    // The factory holds the container by reference, so the container must still exist whenever the
    // factory runs.
    container.BindSingle<AdService, IAdProvider, IAdServiceInitializer>(
        [&container] { return MakeService(container); });
    container.BindSingle<DebugAdOptions>();
}

// Asks the container about the SDK directly and so does not need the ad service to have been made.
void AdServiceInstaller::Init() {
    _container->Resolve<Analytics::IVornAnalyticsProvider>()->SetUserProperty("mediation_type",
                                                                              GetMediationType(*_container), false);
}

} // namespace VornGames::Framework::Ads
