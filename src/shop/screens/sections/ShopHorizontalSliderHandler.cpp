/*
 * Steps a strip of cards along from its arrows and hides each arrow when there is nothing more its
 * way. The arrow handlers and outside callers meet in MoveToTargetItem, which clamps the index and
 * starts the viewport's scroll without waiting for it to end. No current card is stored here: the
 * viewport's position is read afresh for each step and, on each scroll event, for the arrows.
 */
#include "shop/screens/sections/ShopHorizontalSliderHandler.h"

namespace Shop::UI {
namespace {

/// Closer than this to an end, the strip is at it.
constexpr float EndTolerance = 1;

} // namespace

void ShopHorizontalSliderHandler::Start() {
    leftArrowButton->OnClick.Subscribe(this, &ShopHorizontalSliderHandler::OnLeftArrow);
    rightArrowButton->OnClick.Subscribe(this, &ShopHorizontalSliderHandler::OnRightArrow);
    viewport->OnScrolled.Subscribe(this, [this](float) { UpdateArrows(); });
    // The arrows need a first state before any scroll is reported.
    UpdateArrows();
}

void ShopHorizontalSliderHandler::OnDestroy() {
    viewport.Unsubscribe(&ScrollView::OnScrolled, this);
}

void ShopHorizontalSliderHandler::OnLeftArrow() {
    MoveLeft();
}

void ShopHorizontalSliderHandler::OnRightArrow() {
    MoveRight();
}

void ShopHorizontalSliderHandler::MoveToTargetItem(int index, float duration) {
    // An empty strip gives -1 before the max; raising it to 0 keeps the bounds of std::clamp in
    // order, which it requires.
    const int last = std::max(viewport->GetItemCount() - 1, 0);
    viewport->ScrollToItem(std::clamp(index, 0, last), duration, moveEase).Forget();
}

void ShopHorizontalSliderHandler::MoveLeft() {
    MoveToTargetItem(viewport->FindNextItem(GetCurrentlyVisibleItemIndex(), -1), moveDuration);
}

void ShopHorizontalSliderHandler::MoveRight() {
    const int next = viewport->FindNextItem(GetCurrentlyVisibleItemIndex(), 1);
    MoveToTargetItem(next, GetDurationForDistance(next));
}

int ShopHorizontalSliderHandler::GetCurrentlyVisibleItemIndex() const {
    return viewport->FindItemNear(viewport->GetPosition());
}

float ShopHorizontalSliderHandler::GetNormalizedPosition() const {
    // A strip whose cards all fit has no range, and stands at its start.
    return viewport->GetNormalizedPosition();
}

float ShopHorizontalSliderHandler::GetDistancePerItem() const {
    RectTransform& content = viewport->GetContent();
    const std::span<RectTransform* const> cards = content.GetChildren();
    if (cards.size() < 2)
        return 0;
    const float first = cards.front()->GetRectIn(content).min.x;
    const float last = cards.back()->GetRectIn(content).min.x;
    // Three cards have two gaps: starts at 0, 320 and 640 give 640 / 2 = 320.
    return (last - first) / static_cast<float>(cards.size() - 1);
}

float ShopHorizontalSliderHandler::GetDurationForDistance(int index) const {
    const float perItem = GetDistancePerItem();
    if (perItem <= 0)
        return moveDuration;
    const float distance = std::abs(viewport->GetItemPosition(index) - viewport->GetPosition());
    // With 320 per card and a moveDuration of 0.3, a way of 640 takes 0.6 and one of 160 takes
    // 0.15, so the average speed stays the same.
    return moveDuration * distance / perItem;
}

void ShopHorizontalSliderHandler::UpdateArrows() {
    const float range = viewport->GetRange();
    const float position = viewport->GetPosition();
    leftArrow->SetActive(range > 0 && position > EndTolerance);
    rightArrow->SetActive(range > 0 && position < range - EndTolerance);
}

} // namespace Shop::UI
