/*
 * Flies icons between two points in the panel's space. PlayDoober places both ends and starts a
 * Fly routine for each icon, which takes a pooled element, moves it with Travel and puts it back.
 * The routines of a burst share one Play, whose counter tells the last to finish that it must
 * report completion. OnDisable stops them and cancels the plays still listed.
 */
#include "app/ui_framework/doobers/DooberPanel.h"

#include "core/toolbox/timing/AnimatorExtensions.h"
#include "engine/animation/Animator.h"

namespace Kto::UI {

void DooberPanel::PlayDoober(DooberPayload payload, int count, float burstTime) {
    const std::optional<Vec2> origin = Locate(payload.Origin, "origin");
    // Looked up only if the origin was found, so a failed play logs one error.
    const std::optional<Vec2> target = origin ? Locate(payload.Target, "target") : std::nullopt;
    if (!target)
        return;
    if (!IsActiveAndEnabled())
        return payload.DooberCancelled();
    if (count <= 0)
        return payload.DooberCompleted();

    const auto play = std::make_shared<Play>(std::move(payload), *origin, *target, count);
    _activePlays.push_back(play);
    // Four icons over 2 seconds set off at 0, 0.5, 1 and 1.5.
    for (int i = 0; i < count; ++i)
        StartRoutine(Fly(play, i, count, burstTime * static_cast<float>(i) / static_cast<float>(count)));
}

void DooberPanel::OnDisable() {
    StopAllRoutines();
    _dooberPools.Clear();
    // The list is taken away first, so that a callback cannot alter it during the loop.
    for (const std::shared_ptr<Play>& play : std::exchange(_activePlays, {}))
        play->payload.DooberCancelled();
}

std::optional<Vec2> DooberPanel::Locate(const DooberPlace& place, std::string_view role) const {
    if (const std::optional<Vec2> pixel = PositionProviders.GetScreenPosition(place))
        return _rect->ScreenToLocal(*pixel);
    Log::Error("Non-Fatal: Position is null for {} object of type '{}'", role, FullTypeName(place.value.type()));
    return std::nullopt;
}

Routine DooberPanel::Fly(std::shared_ptr<Play> play, int index, int count, float delay) {
    co_await Wait::Seconds(delay);
    const Ref<DooberElement> element = TakeElement(*play);
    const Ref<Animator> animator = element->GetNode().GetComponent<Animator>();
    if (element->AnimIn)
        co_await AnimatorExtensions::PlayClip(animator, element->AnimIn);
    co_await Travel(play, &element->GetNode());

    // The share goes by index: the third of four reports 0.75.
    play->payload.DooberReachedTarget(static_cast<float>(index + 1) / static_cast<float>(count));
    // Whoever heard of it may have switched the panel off.
    if (!IsActiveAndEnabled())
        co_return;
    if (index == 0 && element->AnimOut)
        co_await AnimatorExtensions::PlayClip(animator, element->AnimOut);
    _dooberPools.Put(Ref{&element->GetNode()});
    // The first icon may still be playing AnimOut when later ones are done, so a countdown
    // decides, not the index.
    if (--play->flightsLeft == 0) {
        // Unlisted before the callback, so that switching the panel off from there cannot also
        // cancel this play.
        std::erase(_activePlays, play);
        play->payload.DooberCompleted();
    }
}

Routine DooberPanel::Travel(std::shared_ptr<Play> play, Ref<Node> element) {
    Random& random = Random::Effects();
    const float amplitude = _deviationRange.GetValue(random) * (random.Next(2) == 0 ? 1.0f : -1.0f);
    // The curve needs at least one key, since back() is undefined on an empty list.
    const float duration = _tweenCurve.GetKeys().back().time;
    for (float time = 0; time < duration; time += Time::GetDeltaTime()) {
        const Vec2 line = play->target - play->origin;
        // The line turned a quarter, at unit length: (100, 0) gives (0, 1), so an amplitude of 30
        // bows the path by at most 30. It is worked out each frame because the target may move.
        const Vec2 bow = Math::Normalized(Vec2{-line.y, line.x}) * amplitude;
        const Vec2 position = play->origin + line * Math::Clamp01(_tweenCurve.Evaluate(time)) +
                              bow * Math::Clamp01(_deviationCurve.Evaluate(time / duration));
        element->SetLocalPosition({position, 0});
        co_await Wait::NextFrame();

        if (play->payload.UpdateTargetEachFrame) {
            const std::optional<Vec2> target = Locate(play->payload.Target, "target");
            // If the target can no longer be placed, the icon's present position becomes the end,
            // so the final placement below does not make it jump.
            play->target = target.value_or(position);
            if (!target)
                break;
        }
    }
    // The loop's last step falls short of the final key, so the icon is put exactly on the target
    // here.
    element->SetLocalPosition({play->target, 0});
    co_await Wait::NextFrame();
}

Ref<DooberElement> DooberPanel::TakeElement(const Play& play) {
    const DooberPayload& payload = play.payload;
    const Ref<DooberElement> element = _dooberPools.Get(payload.Template ? payload.Template : _defaultDooberTemplate);
    // A pooled element may still have the look and place of its last flight, so these are all set
    // anew.
    element->SetSprite(payload.Sprite);
    Node& node = element->GetNode();
    node.SetParent(&GetNode());
    node.SetAsFirstSibling();
    node.SetLocalScale(Vec3{1});
    RectTransform& rect = *node.GetComponent<RectTransform>();
    rect.SetSize(payload.Size);
    rect.RebuildNow();
    node.SetLocalPosition({play.origin, 0});
    return element;
}

} // namespace Kto::UI
