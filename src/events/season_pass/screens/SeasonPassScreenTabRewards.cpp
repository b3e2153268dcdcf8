#include "events/season_pass/screens/SeasonPassScreenTabRewards.h"

#include "engine/tween/Tweens.h"
#include "events/season_pass/SeasonPassService.h"
#include "events/season_pass/screens/SeasonPassElementUI.h"
#include "events/season_pass/screens/SeasonPassScreen.h"

namespace Events::SeasonPass::UI {
namespace {

constexpr float RowPunch = 0.1f;
constexpr float RowPunchSeconds = 0.2f;

} // namespace

void SeasonPassScreenTabRewards::Init(Ref<SeasonPassScreen> screen) {
    _seasonPassScreen = std::move(screen);
    list->SetSource(this);
    list->OnScrolled.Unsubscribe(this);
    list->OnScrolled.Subscribe(this, [this](float) { PlaceMarker(_seasonPassScreen->GetVisualMissionCurrency()); });
    list->Reload();
    _isReady = true;
}

void SeasonPassScreenTabRewards::OnEnable() {
    StartRoutine(ShowWhenReady());
}

void SeasonPassScreenTabRewards::OnDisable() {
    if (_seasonPassScreen)
        _seasonPassScreen->OnVisualCurrencyChanged.Unsubscribe(this);
}

Routine SeasonPassScreenTabRewards::ShowWhenReady() {
    co_await Wait::Until([this] { return _isReady; });
    _seasonPassScreen->OnVisualCurrencyChanged.Unsubscribe(this);
    _seasonPassScreen->OnVisualCurrencyChanged.Subscribe(this, &SeasonPassScreenTabRewards::OnVisualCurrencyChanged);
    co_await Wait::NextFrame();
    const auto points = static_cast<float>(_seasonPassScreen->GetMissionCurrency());
    Refresh(points);
}

void SeasonPassScreenTabRewards::Refresh(float points) {
    const int reached = GetReachedLevels(points);
    UpdateScrollRect(reached, 0);
    PlaceMarker(points);
    for (const Ref<SeasonPassElementUI>& row : _seasonPassElementUIs)
        if (row)
            row->UpdateState(GetState(row->GetLevel(), reached));
}

void SeasonPassScreenTabRewards::OnVisualCurrencyChanged(float points) {
    UpdateScrollRect(GetReachedLevels(points));
    PlaceMarker(points);
}

int SeasonPassScreenTabRewards::GetLevelCount() const {
    const SeasonPassConfig* config = _seasonPassService ? _seasonPassService->GetMissionConfig() : nullptr;
    return config ? static_cast<int>(config->seasonPassData.size()) : 0;
}

int SeasonPassScreenTabRewards::GetReachedLevels(float points) const {
    const SeasonPassConfig* config = _seasonPassService ? _seasonPassService->GetMissionConfig() : nullptr;
    return config ? SeasonPassService::GetReachedLevels(points, *config) : 0;
}

SeasonPassElementState SeasonPassScreenTabRewards::GetState(int level, int reachedLevels) const {
    if (level == reachedLevels)
        return SeasonPassElementState::Current;
    return level < reachedLevels ? SeasonPassElementState::Passed : SeasonPassElementState::Locked;
}

// Scrolling.

void SeasonPassScreenTabRewards::UpdateScrollRect() {
    UpdateScrollRect(GetReachedLevels(static_cast<float>(_seasonPassScreen->GetMissionCurrency())));
}

void SeasonPassScreenTabRewards::UpdateScrollRect(int reachedLevels, float seconds) {
    const int levels = GetLevelCount();
    // The row of the first level still ahead ends at the top of the view, so the current level heads what is seen.
    // With every level reached the list goes to its top.
    const int ahead = levels - reachedLevels - 1;
    if (ahead < 0)
        list->JumpTo(0, 0, 0, seconds, Ease::InOutSine).Forget();
    else
        list->JumpTo(ahead, 0, 1, seconds, Ease::InOutSine).Forget();
}

void SeasonPassScreenTabRewards::PlaceMarker(float points) {
    const int levels = GetLevelCount();
    if (levels == 0)
        return;
    const SeasonPassService::LevelProgress progress = _seasonPassService->GetSeasonPassProgress(points);
    const float towards = progress.requirement > 0 ? progress.points / progress.requirement : 0;
    const int current = levels - GetReachedLevels(points);
    // From the centre of the current level's row (the start row's while none is reached) to the next level's.
    const float from = list->GetCellPosition(current, 0.5f);
    const float to = current >= 1 ? list->GetCellPosition(current - 1, 0.5f) : from;
    const float position = from + Math::Clamp01(towards) * (to - from);
    // With every level reached there is nothing ahead to show the way to.
    if (const Ref<RectTransform>& marker = handle->GetHandle())
        marker->GetNode().SetActive(current > 0);
    const float fill = 1 - (position - list->GetPosition()) / std::max(list->GetViewportLength(), 1.0f);
    handle->SetValueWithoutNotify(Math::Clamp01(fill));
    track->SetValueWithoutNotify(Math::Clamp01(fill));
}

// The list's rows.

int SeasonPassScreenTabRewards::GetCellCount() {
    return GetLevelCount() + 1;
}

float SeasonPassScreenTabRewards::GetCellSize(int /*index*/) {
    return rowHeight;
}

Ref<Component> SeasonPassScreenTabRewards::GetCellView(RecyclingList& source, int index) {
    const int levels = GetLevelCount();
    if (index >= levels)
        return source.TakeCell(startRowTemplate);
    const Ref<SeasonPassElementUI> row = source.TakeCell(levelRowTemplate);
    if (std::ranges::find(_seasonPassElementUIs, row) == _seasonPassElementUIs.end()) {
        _seasonPassElementUIs.push_back(row);
    }
    Tweens::Complete(&row->GetNode());
    row->GetNode().SetLocalScale(Vec3{1});
    Tweens::PunchScale(&row->GetNode(), Vec3{RowPunch}, RowPunchSeconds);
    const int level = levels - index;
    const SeasonPassConfig& config = *_seasonPassService->GetMissionConfig();
    const int reached = GetReachedLevels(static_cast<float>(_seasonPassScreen->GetMissionCurrency()));
    row->Init(config.seasonPassData[static_cast<std::size_t>(level - 1)], GetState(level, reached), level,
              level == levels, _seasonPassScreen);
    row->GetNode().name = fmt::format("Level-{}", level);
    return row;
}

} // namespace Events::SeasonPass::UI
