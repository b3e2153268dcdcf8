#pragma once

#include "app/Prelude.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"

namespace Shop::UI {

/// The cards of a section side by side in a strip that snaps to a card, with an arrow at each end while there is
/// more that way. Its viewport is a snapping `ScrollRow`, which follows the finger and settles on a card; a quick
/// swipe moves on by one. Positions are canvas units from the strip's start, as the scroll view has them.
class ShopHorizontalSliderHandler : public Component {
public:
    /// Brings that card to the start of the strip, or as near as the end allows.
    void MoveToTargetItem(int index, float duration);
    void MoveLeft();
    void MoveRight();
    /// The card that the strip rests at, or is nearest to.
    int GetCurrentlyVisibleItemIndex() const;
    /// From 0 at the start to 1 at the end; 0 when the cards all fit.
    float GetNormalizedPosition() const;
    /// From one card's start to the next; 0 with fewer than two cards.
    float GetDistancePerItem() const;
    /// `moveDuration` for every card of the way from here to that one.
    float GetDurationForDistance(int index) const;
    /// Shows each arrow only while the strip can move that way.
    void UpdateArrows();

    void Start() override;
    void OnDestroy() override;

private:
    void OnLeftArrow();
    void OnRightArrow();

    Ref<ScrollView> viewport;
    Ref<Button> leftArrowButton;
    Ref<Button> rightArrowButton;
    Ref<Node> leftArrow;
    Ref<Node> rightArrow;
    float moveDuration = 0.3f;
    Ease moveEase = Ease::OutCubic;

    DESCRIBE(ShopHorizontalSliderHandler, (Component), viewport, leftArrowButton, rightArrowButton, leftArrow,
             rightArrow, moveDuration, moveEase)
};

} // namespace Shop::UI
