/*
 * Makes one hidden instance of each template at the start, then shows a random useful one when a
 * timed roll succeeds. The instances are reused: a touch hides the current one and frees the slot
 * for a later roll.
 */
#include "match/pickups/BallPickUpSpawner.h"

namespace Game {

void BallPickUpSpawner::Start() {
    for (const Prefab<BallPickUp>& pickupTemplate : _pickupTemplates) {
        BallPickUp& pickup = *_instances.emplace_back(pickupTemplate.Instantiate(_root));
        pickup.GetNode().SetActive(false);
        pickup.OnPickedUp.Subscribe(this, &BallPickUpSpawner::OnPickedUp);
    }
    _secondsUntilRoll = _firstSpawnDelay;
}

void BallPickUpSpawner::Update() {
    if (_ballManager->GetActiveBalls().empty())
        return;
    _secondsUntilRoll -= Time::GetDeltaTime();
    if (_secondsUntilRoll > 0)
        return;
    // The clock restarts whatever the roll brings, so a failed roll, or one made while a pick-up
    // is still out, costs a full delay.
    _secondsUntilRoll = _spawnDelay;
    if (Random::Shared().Value() <= _spawnChance && !_currentPickup)
        TrySpawn();
}

void BallPickUpSpawner::TrySpawn() {
    std::vector<Ref<BallPickUp>> useful;
    std::ranges::copy_if(_instances, std::back_inserter(useful), [](const auto& each) { return each->CanSpawn(); });
    if (useful.empty())
        return;
    _currentPickup = Random::Shared().Pick(useful);
    _currentPickup->GetNode().SetActive(true);
    _aiShootTargetManager->Register(_currentPickup);
}

void BallPickUpSpawner::OnPickedUp() {
    // Needs the reference, so the slot is emptied only afterwards.
    _aiShootTargetManager->Unregister(_currentPickup);
    std::exchange(_currentPickup, nullptr)->GetNode().SetActive(false);
}

} // namespace Game
