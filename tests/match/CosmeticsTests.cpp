/*
 * Holds the game's own character models, animations and effects to what a match needs of them.
 * Most tests dress a fresh character, drive its animator or its loose body through game time and
 * measure where the bones end up. Costumes and smash effects come from the customization database,
 * so a new entry there is tested without a change here.
 */
#include "content/models/CharacterModelController.h"
#include "content/models/LooseParts.h"
#include "game_support/GameTest.h"
#include "rewards/customization/CosmeticData.h"

namespace {

class Cosmetics : public Testing::GameTest {
protected:
    static Ref<Content::CharacterModelController> Dress(std::string_view modelAsset) {
        return Assets::Get<Template>(modelAsset).Instantiate()->GetComponent<Content::CharacterModelController>();
    }

    const CustomizationSystem::CustomizationDatabase& _database =
        Assets::Get<CustomizationSystem::CustomizationDatabase>();
};

TEST_F(Cosmetics, EveryCostumeIsLightEnoughForACrowdedArena) {
    for (const auto* costume : _database.Costumes) {
        const Model& model = *Dress(costume->ModelAsset)->GetRenderers().front()->GetModel();
        // Three indices make a triangle, so the limits are 9000 indices for the near mesh and 4200
        // for the distant one. Only the first renderer of a costume is measured.
        EXPECT_LE(model.GetMesh().indices.size() / 3, 3000u) << costume->Id;
        EXPECT_LE(model.GetMesh(MeshDetail::Distant).indices.size() / 3, 1400u) << costume->Id;
    }
}

TEST_F(Cosmetics, ARunningCharacterRunsOnAfterEveryMoveOfAMatch) {
    const Ref<Animator> animator = Dress("characters/rookie")->GetAnimator();
    // Set once and left alone. Each move has to find its own way back to Running because the
    // character is still moving.
    animator->SetFloat("HorizontalSpeed", 1);
    for (const char* move : {"Swing1", "Swing2", "SwingSpin", "SwordSpin", "hitReact", "ServiceStart", "ServiceFail",
                             "ServiceNormal", "ServiceStrong", "UltimateStart", "UltimateShot"}) {
        animator->Play(move);
        RunFor(3);
        EXPECT_EQ(animator->GetState(), "Running") << move;
    }
    for (const char* overlay : {"hitReact", "Dropdown"}) {
        // Layer 1 lies over the running, and its state of rest is None.
        animator->Play(overlay, 1);
        RunFor(1);
        EXPECT_EQ(animator->GetState(1), "None") << overlay;
    }
}

// The match's camera looks down from behind, where a weapon that leaves the hand, having no shadow, seems to lie on
// the floor.
TEST_F(Cosmetics, EveryStateOfACharacterKeepsItsWeaponInItsHand) {
    constexpr float FrameSeconds = 1.0f / 30;
    const auto character = Dress("characters/rookie");
    const Ref<Animator> animator = character->GetAnimator();
    const Node& weaponRoot = *character->GetWeaponRoot();
    const Node& hand = *weaponRoot.GetParent();
    // Measured before any state plays. Being a distance between two nodes, it does not change when
    // the whole character moves or turns.
    const float grip = glm::distance(weaponRoot.GetPosition(), hand.GetPosition());
    const auto& layers = animator->GetController()->layers;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        for (const auto& [name, state] : layers[layer].states) {
            animator->Play(name, static_cast<int>(layer));
            // A clip of 2 seconds at speed 2 is followed for 1 second, about 30 samples. A state
            // without a clip gives 0 and is not sampled.
            const float seconds = state.clip ? state.clip->length / state.speed : 0;
            for (float played = 0; played < seconds; played += FrameSeconds) {
                RunFor(FrameSeconds);
                ASSERT_NEAR(glm::distance(weaponRoot.GetPosition(), hand.GetPosition()), grip, 0.05f)
                    << name << " at " << played << " s";
            }
        }
    }
}

TEST_F(Cosmetics, ASmashThrowsACharacterClearAndItLandsInOnePiece) {
    // The box is 2 high and centred at -1, so its top is the floor at height 0.
    Instantiate(R"(<Node layer="Ground"><BoxCollider center="0 -1 0" size="60 2 60"/></Node>)");
    const auto character = Dress("characters/rookie");
    RunFor(0.2f);
    // A running animator would go on posing the bones against the physics.
    character->GetAnimator()->SetEnabled(false);
    Game::LooseParts body{character->GetRigidbodies(), character->GetColliders()};
    body.SetLoose(true, Layer::Named("Debris"));
    // The blast sits below and in front of the character, so it throws it up and towards negative
    // z.
    body.AddExplosionForce({0, -1, 0.9f}, 300, 230);
    RunFor(2.5);

    const Vec3 hips = character->GetHips()->GetPosition();
    EXPECT_LT(hips.z, -2);
    EXPECT_GT(hips.z, -7);
    EXPECT_NEAR(hips.y, 0.3f, 0.2f);
    // A part farther than 0.8 from the hips would mean that a joint has given way.
    for (const Ref<RigidBody>& part : character->GetRigidbodies())
        EXPECT_LT(glm::distance(part->GetNode().GetPosition(), hips), 0.8f);
}

TEST_F(Cosmetics, EverySmashEffectPlaysItsClipOutAndIsGoneWithinThreeSeconds) {
    for (const auto* smash : _database.SmashFXs) {
        const Ref<VfxController> effect = smash->VfxController.Play({});
        const Ref<Animator> animator = effect->GetNode().GetComponent<Animator>();
        float seconds = 0;
        // An effect without an animator skips the loop and just gets its three seconds.
        for (; animator && animator->IsClipPlaying() && seconds < 3; seconds += 0.05f) {
            ASSERT_TRUE(effect->IsActiveAndEnabled()) << smash->Id;
            RunFor(0.05f);
        }
        // Fills up to three seconds in all: after a clip of 1 second, 2 are left to run.
        RunFor(3 - seconds);
        EXPECT_FALSE(effect->IsActiveAndEnabled()) << smash->Id;
    }
}

} // namespace
