/*
 * Keeps a wall's look in step with its health: the number, the cracks, the hit flash and the final
 * burst of bricks. Awake collects the bricks and renderers and subscribes to the wall's events,
 * and from then on those events drive nearly everything. The running count and the running flash
 * each have a handle, which is stopped before anything else writes the same text or flash, so two
 * of them never compete.
 */
#include "match/modes/wall_smash/WallViewController.h"

#include "app/meta/NumberUtils.h"
#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/modes/wall_smash/WallController.h"
#include "match/modes/wall_smash/WallEffects.h"

namespace Game::WallSmash {

namespace {

/// Where the blast comes from, in the wall's own axes: up and on its owner's side, so that the bricks fly away
/// from the agent and upwards.
constexpr Vec3 BlastOffset{0, 2, 2};

} // namespace

void WallViewController::Awake() {
    _bricks = _bricksRoot->GetComponentsInChildren<RigidBody>(Inactive::Include);
    _renderers = _wallModel->GetComponentsInChildren<ModelRenderer>(Inactive::Include);
    // Has to follow the search above, because UpdateColor tints what _renderers holds and would
    // otherwise reach the bricks alone.
    if (_color)
        UpdateColor(*_color);
    _wall->OnInitialized.Subscribe(this, [this] {
        _count.Stop();
        ShowHp(std::floor(_wall->GetHp()));
        ShowCracks();
    });
    _wall->OnDamaged.Subscribe(this, &WallViewController::OnDamaged);
    _wall->OnDestroyed.Subscribe(this, &WallViewController::OnDestroyed);
    ShowHp(std::ceil(_wall->GetHp()));
    ShowCracks();
}

void WallViewController::UpdateColor(Color color) {
    for (const Ref<ModelRenderer>& renderer : _renderers)
        renderer->tint = color;
    // Looked up on each call, since _renderers covers only what is under the wall model.
    for (const Ref<ModelRenderer>& renderer : _bricksRoot->GetComponentsInChildren<ModelRenderer>(Inactive::Include))
        renderer->tint = color;
}

void WallViewController::SetHpShown(bool isShown) {
    const Ref<Node> text = &_wallHpText->GetNode();
    // Without this return, repeated calls with the same value would replay the punch.
    if (text->IsActive() == isShown)
        return;
    text->SetActive(isShown);
    if (isShown) {
        Tweens::Complete(text);
        Tweens::PunchScale(text, Vec3{0.5f}, 0.4f, 3, 1);
    }
}

void WallViewController::ShowHp(float hp) const {
    _wallHpText->text = App::NumberUtils::FormatNumber(static_cast<int>(hp));
}

void WallViewController::ShowCracks() const {
    const auto stages = _cracks->GetChildren();
    const float lost = _wall->MaxHp > 0 ? 1 - _wall->GetHp() / _wall->MaxHp : 0;
    // One more step than there are stages, so the last crack shows before the wall falls: with 4
    // stages, a loss of 0.5 gives 2.5 and shows 2, and a loss of 0.85 gives 4.25 and shows all 4.
    const auto shown = static_cast<std::size_t>(lost * static_cast<float>(stages.size() + 1));
    for (std::size_t i = 0; i < stages.size(); ++i)
        stages[i]->SetActive(i < shown);
}

void WallViewController::RefreshHp(float from, float to) {
    _count.Stop();
    _count = StartRoutine(CountHp(_wallHpText, from, to, [](float hp) {
        // Rounds up, so that a wall with 0.3 health left reads 1 and not 0.
        return App::NumberUtils::FormatNumber(static_cast<int>(std::ceil(hp)));
    }));
}

void WallViewController::OnDamaged(const DamageInfo& info) {
    // The wall's health is already lowered here, so the old value is rebuilt from the damage: 70
    // left after a hit of 30 counts from 100 to 70.
    RefreshHp(_wall->GetHp() + info.DamagePoints, _wall->GetHp());
    Effects::Play(_damagedAudio);
    Effects::Spawn(_wallBreakFx, _fxSpawnPoint->GetPosition(), -_wall->GetNode().GetForward());
    ShowCracks();
    Flash();
    Tweens::Complete(_wallModel);
    Tweens::PunchScale(_wallModel, Vec3{0.06f, 0.1f, 0.06f}, 0.35f, 5, 1);
}

void WallViewController::Flash() {
    _flash.Kill();
    _flash = Tweens::Between(this, 1.0f, 0, _flashDuration, [this](float strength) {
        for (const Ref<ModelRenderer>& renderer : _renderers)
            renderer->flash = Color{_flashColor.r, _flashColor.g, _flashColor.b, _flashColor.a * strength};
    });
}

void WallViewController::OnDestroyed() {
    _count.Stop();
    _flash.Kill();
    _wallModel->SetActive(false);
    _wallHpText->GetNode().SetActive(false);
    Effects::Spawn(_wallFallFx, _fxSpawnPoint->GetPosition(), -_wall->GetNode().GetForward());

    // The blast's offset is along the wall's own axes, so that it is behind the wall whichever way the area faces.
    const Node& wall = _wall->GetNode();
    const Vec3 blast = wall.GetPosition() + wall.GetRotation() * Vec3{BlastOffset.x, BlastOffset.y, -BlastOffset.z};
    _cracks->SetActive(false);
    BurstBricks(_bricks, blast, _explosionForce, _explosionRadius);
    Effects::Play(_destroyAudio);
}

} // namespace Game::WallSmash
