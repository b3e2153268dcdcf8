#include "events/season_pass/screens/SeasonPassScreen.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/CurrencyBars.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/economy/flow/UIFlowPool.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/base/Errors.h"
#include "engine/tween/Tweens.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/SeasonPassUtils.h"
#include "events/season_pass/screens/SeasonPassScreenTabMissions.h"
#include "events/season_pass/screens/SeasonPassScreenTabRewards.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Events::SeasonPass::UI {
namespace {

constexpr const char* CounterTweenId = "MissionCurrencyVisual";
constexpr float CounterSeconds = 0.5f;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.2f;

float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

} // namespace

void SeasonPassScreen::OnCreated() {
    btnClose->OnClick.Subscribe(this, &SeasonPassScreen::Close);
    btnRedirectRewardTab->OnClick.Subscribe(this, &SeasonPassScreen::RedirectRewardTab);
    missionsTabButton->OnValueChanged.Subscribe(this, &SeasonPassScreen::OnMissionsToggled);
    rewardsTabButton->OnValueChanged.Subscribe(this, &SeasonPassScreen::OnRewardsToggled);
    // The pass opens on its missions the first time; afterwards on whichever tab was left shown.
    missionsTabButton->SetOn(true);
    OnMissionsToggled(true);
    OnRewardsToggled(false);
}

void SeasonPassScreen::OnOpened() {
    if (!_seasonPassService || !_seasonPassService->GetSave()) {
        Close();
        return;
    }
    if (_bars.empty() && currencyBars)
        _bars = App::AddCurrencyBars(currencyBars);
    for (const Ref<App::CurrencyBar>& bar : _bars)
        if (bar)
            bar->Initialize(_currencySave);
    // A bar's tap opens the shop, which takes the place of the pass. A menu without a shop has nothing to follow.
    if (const Ref<Shop::UI::ShopMenuScreen> shop = _uiFrame->FindCreated<Shop::UI::ShopMenuScreen>())
        shop->OnOpenEvent.Subscribe(this, [this](Kto::UiFramework::UIScreen&) { Close(); });

    _countdown.CancelAndRenew();
    SeasonPassUtils::StartTimer(
        txtDuration, _seasonPassService->GetSeasonEndSec(),
        [self = Ref{this}] {
            if (self)
                self->EndOfSeason();
        },
        _countdown.GetToken());
    _visualMissionCurrency = static_cast<float>(GetMissionCurrency());
    UpdateMissionCurrencyVisual();
}

Task<> SeasonPassScreen::OnOpenedAsync() {
    // Opened with no season to show: it has closed itself already.
    if (!_seasonPassService || !_seasonPassService->GetSave())
        co_return;
    costumeRawImage->GetNode().SetActive(false);
    co_await seasonPassesTab->Refresh(Ref<SeasonPassScreen>{this});
    const SeasonPassConfig* config = _seasonPassService->GetMissionConfig();
    const std::string costumeId = config ? config->GetPreviewCostumeId() : std::string{};
    rewardsTab->Init(Ref<SeasonPassScreen>{this});
    _preview.CancelAndRenew();
    ShowCostumePreview(costumeId).Forget();
}

void SeasonPassScreen::OnClosed() {
    _countdown.Cancel();
    _preview.Cancel();
    Tweens::CompleteById(CounterTweenId);
    if (const Ref<Shop::UI::ShopMenuScreen> shop = _uiFrame->FindCreated<Shop::UI::ShopMenuScreen>())
        shop->OnOpenEvent.Unsubscribe(this);
    HideCostumePreview();
}

void SeasonPassScreen::OnDestroy() {
    Tweens::KillById(CounterTweenId);
}

void SeasonPassScreen::EndOfSeason() {
    Close();
    _sceneLoader->ChangeScene("MainScene");
}

int SeasonPassScreen::GetMissionCurrency() const {
    return _seasonPassService ? _seasonPassService->GetMissionCurrency() : 0;
}

// The header.

void SeasonPassScreen::UpdateMissionCurrencyVisual() {
    Tweens::CompleteById(CounterTweenId);
    const auto saved = static_cast<float>(GetMissionCurrency());
    Tweens::Between(this, _visualMissionCurrency, saved, CounterSeconds, [this](float points) { ShowCurrency(points); })
        .SetEase(Ease::Linear)
        .SetId(CounterTweenId);
    OnVisualCurrencyChanged.Raise(saved);
}

void SeasonPassScreen::ShowCurrency(float points) {
    _visualMissionCurrency = points;
    // A counter still running when a restart has taken the season's service away has nothing left to show.
    if (!_seasonPassService)
        return;
    const SeasonPassService::LevelProgress progress =
        _seasonPassService->GetSeasonPassProgress(RoundHalfToEven(points));
    if (progress.points == 0 && progress.requirement == 0) {
        txtSeasonPassProgress->SetText("Max");
        progressSlider->SetValueWithoutNotify(1);
    } else {
        txtSeasonPassProgress->SetText(
            fmt::format("{}/{}", RoundHalfToEven(progress.points), RoundHalfToEven(progress.requirement)));
        progressSlider->SetValueWithoutNotify(progress.points / progress.requirement);
    }
    const int level = SeasonPassService::GetSeasonPassLevel(points, _seasonPassService->GetMissionConfig());
    txtSeasonPassLevel->SetText(fmt::format("{}", level + 1));
}

// The tabs.

void SeasonPassScreen::OnMissionsToggled(bool on) {
    seasonPassesTab->GetNode().SetActive(on);
}

void SeasonPassScreen::OnRewardsToggled(bool on) {
    rewardsTab->GetNode().SetActive(on);
    btnRedirectRewardTab->GetNode().SetActive(!on);
}

void SeasonPassScreen::RedirectRewardTab() {
    if (rewardsTabButton->IsOn()) {
        rewardsTab->UpdateScrollRect();
        return;
    }
    rewardsTabButton->SetOn(true);
}

// The missions.

void SeasonPassScreen::RefreshAllMissionVisuals() {
    OnRefreshedAllMissionVisuals.Raise();
}

void SeasonPassScreen::CreateCurrencyFlow(const Node& from, int amount) {
    const Ref<App::UIFlowHandler> flow = _uiFlowPool->Get();
    flow->GetNode().SetPosition(from.GetPosition());
    const auto first = std::make_shared<bool>(true);
    flow->OnParticleFinish.Subscribe(this, [this, first] {
        if (std::exchange(*first, false))
            UpdateMissionCurrencyVisual();
        PulseFlowTarget();
    });
    flow->OnStop.Subscribe(this, [this, flow] {
        if (flow && _uiFlowPool)
            _uiFlowPool->Return(flow);
    });
    flow->PlayFlow(flowTarget, amount, _seasonPassService->GetDatabase()->flowParameters);
}

void SeasonPassScreen::PulseFlowTarget() {
    Tweens::Complete(flowTarget);
    flowTarget->SetLocalScale(Vec3{1});
    Tweens::Scale(flowTarget, PulseScale, PulseSeconds).SetLoops(2, Loop::Yoyo);
}

// The costume behind the tabs.

Task<> SeasonPassScreen::ShowCostumePreview(std::string costumeId) {
    const CustomizationSystem::CostumeData* costume = _customizationDatabase->GetCostume(costumeId);
    const Ref<Main::BackgroundControllerCostume> preview = _costumePreview;
    if (!costume || !preview)
        co_return;
    const CancellationToken token = _preview.GetToken();
    try {
        preview->SetStatus(true, costumeRawImage);
        co_await preview->UpdateCharacterModelAsync(costume);
    } catch (const OperationCancelled&) {
        co_return;
    }
    if (!token.IsCancelled())
        costumeRawImage->GetNode().SetActive(true);
}

void SeasonPassScreen::HideCostumePreview() {
    costumeRawImage->GetNode().SetActive(false);
    if (const Ref<Main::BackgroundControllerCostume> preview = _costumePreview)
        preview->SetStatus(false, costumeRawImage);
}

} // namespace Events::SeasonPass::UI
