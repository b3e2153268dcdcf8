#include "app/features/LandingEntrance.h"

#include "app/features/ILandingFocus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"

namespace App {
namespace {

constexpr float FlightSeconds = 1.5f;
/// Over the landing's focus layer, for the flight only: the screens opened over the landing cover it again after.
constexpr int FlightSortOrder = 60;

} // namespace

bool LandingEntrance::Start(Component& owner, Button& button, const Ref<ILandingFocus>& landing) {
    const std::optional<Vec3> start = landing ? landing->GetTrophyRoadButtonPosition() : std::nullopt;
    if (!start)
        return false;
    Node& node = button.GetNode();
    const Vec3 home = node.GetPosition();
    // Where the layout keeps it. The landing may still settle during the flight, and the flight's end must not stay
    // behind as an offset from the button's place.
    const Ref<RectTransform> placement{&button.GetRectTransform()};
    const Vec2 anchored = placement->GetAnchoredPosition();
    // The layout would put the button back in its place at every frame of the flight.
    const Ref<Layout> layout = node.GetParent()->GetComponentInParent<Layout>();
    if (layout)
        layout->SetEnabled(false);
    landing->SetFocusBackground(true);
    const Ref<Canvas> lift = node.AddComponent<Canvas>();
    lift->SetSortOrder(FlightSortOrder);

    _tween.Kill();
    button.interactable = false;
    node.SetPosition(*start);
    const Vec3 bend{start->x - 0.5f * (start->x - home.x), home.y + 0.25f * (start->y - home.y), 0};
    const std::array<Vec3, 3> points{*start, bend, home};
    const Ref<Button> landed{&button};
    _isFlying = true;
    _tween = Tweens::MoveAlong(&node, Spline::CatmullRom(points), FlightSeconds)
                 .SetEase(Ease::InOutSine)
                 .OnKill(&owner, [this, layout, landing, lift, landed, placement, anchored] {
                     if (lift)
                         lift->Remove();
                     if (placement)
                         placement->SetAnchoredPosition(anchored);
                     if (layout)
                         layout->SetEnabled(true);
                     if (landed)
                         landed->interactable = true;
                     if (landing)
                         landing->SetFocusBackground(false);
                     _isFlying = false;
                 });
    return true;
}

} // namespace App
