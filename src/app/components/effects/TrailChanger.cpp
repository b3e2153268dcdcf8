/*
 * While enabled, steps through a list of trails: typing M stops them all from emitting, then
 * activates and starts the next.
 */
#include "app/components/effects/TrailChanger.h"

#include "engine/input/Input.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace App {

namespace {

void SetEmitting(const Node& trail, bool emitting) {
    if (const auto particles = trail.GetComponent<ParticleSystem>())
        emitting ? particles->Play() : particles->Stop();
    if (const auto ribbon = trail.GetComponentInChildren<TrailRenderer>())
        ribbon->emitting = emitting;
}

} // namespace

void TrailChanger::OnEnable() {
    System<Input>().OnText.Subscribe(this, [this](const std::string& typed) {
        if ((typed == "m" || typed == "M") && !trails.empty())
            ShowNext();
    });
}

void TrailChanger::OnDisable() {
    System<Input>().OnText.Unsubscribe(this);
}

void TrailChanger::ShowNext() {
    // Earlier trails stay active and only stop emitting.
    for (const Ref<Node>& trail : trails)
        SetEmitting(*trail, false);
    // Wrapping before use lets _next equal the size between calls: with 3 trails, 3 % 3 gives 0.
    // An empty list would divide by zero, which the subscriber's check prevents.
    _next %= trails.size();
    Node& shown = *trails[_next++];
    shown.SetActive(true);
    SetEmitting(shown, true);
    Log::Info("Trail {}", _next);
}

} // namespace App
