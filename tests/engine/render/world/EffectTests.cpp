/*
 * Checks how many particles, trail joints and atlas rows exist as time passes. Most tests play an
 * effect written as JSON or a trail through engine frames, while the emission test steps a
 * simulation directly with chosen time steps. The atlas test works on pictures instead of time:
 * each one begins with Prepare and then locates the sprites it needs.
 */
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/ParticleAtlas.h"
#include "engine/render/sprites/Sprite.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

#include <set>

namespace {

class Effects : public Testing::EngineTest {
protected:
    Ref<ParticleSystem> Play(const std::string& emitter) {
        AddAssetFile("effects/test.json", R"({"emitters": [)" + emitter + "]}");
        return Instantiate(R"(<Effect effect="test"/>)")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Effects, ABurstDiesOutStartsAfreshWhenReactivatedAndLeavesTheGamesDiceAlone) {
    // A copy of the shared generator, taken before the effect exists. If both yield the same next
    // bits at the end, the effect drew nothing from the shared one.
    Random untouched = Random::Shared();
    const Ref<ParticleSystem> effect = Play(R"({"burst": 5, "delay": 0.1, "lifetime": "0.2 0.4", "speed": "1 2"})");
    Step();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->GetParticleCount(), 0U);
    RunFor(0.15);
    EXPECT_EQ(effect->GetParticleCount(), 5U);

    // No frame passes between the two calls, yet the delay begins again and the count is 5, not
    // 10.
    effect->GetNode().SetActive(false);
    effect->GetNode().SetActive(true);
    RunFor(0.15);
    EXPECT_EQ(effect->GetParticleCount(), 5U);
    // About 0.65 s have now passed since the restart, beyond the 0.1 s delay plus the longest
    // lifetime of 0.4 s.
    RunFor(0.5);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(Effects, EmissionDoesNotDependOnTheFrameRateAndFillsTheWayTravelled) {
    // One second at 20.5 gives 20 particles and ten units of travel give 10 more, 30 in all. The
    // spare half keeps rounding from tipping the count, and a lifetime of 9 lets none die.
    const EmitterSettings settings{.duration = 1, .rate = 20.5f, .rateOverDistance = 1, .lifetime = {9, 9}};
    for (const int frames : {3, 20, 200}) {
        ParticleSimulation simulation(settings);
        simulation.Play();
        // A step of no time sets the starting point from which the distance is measured.
        simulation.Step(0, {});
        for (int frame = 1; frame <= frames; ++frame) {
            const float share = 1 / static_cast<float>(frames);
            // The factor 1.001 carries the total just past the duration, so that emission has
            // ended after the last frame.
            simulation.Step(1.001f * share, {Axis::Right * (10 * share * static_cast<float>(frame))});
        }
        EXPECT_EQ(simulation.GetParticles().size(), 30U) << frames;
        // With 3 frames each covers over 3 units, so the first particle must be placed along the
        // way, not where the frame ends.
        EXPECT_LT(simulation.GetParticles().front().position.x, 1) << frames;
        EXPECT_FALSE(simulation.IsEmitting());
    }
}

TEST_F(Effects, ALoopStaysUnderItsLimitAndDrainsOnceStopped) {
    const Ref<ParticleSystem> effect = Play(R"({"loop": true, "prewarm": true, "rate": 100, "maxParticles": 8})");
    // After a single frame a rate of 100 alone would give one or two particles; at least 6 shows
    // the prewarming.
    for (const double seconds : {FrameTime, 3.0}) {
        RunFor(seconds);
        EXPECT_THAT(effect->GetParticleCount(), testing::AllOf(testing::Ge(6U), testing::Le(8U)));
    }
    effect->Stop();
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(1.1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(Effects, ATrailIsBoundedAndLeavesNoStreakAcrossARespawn) {
    const Ref<Node> ball = Instantiate(R"(<Node><TrailRenderer time="0.25"/></Node>)");
    const Ref<TrailRenderer> trail = ball->GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 100; ++frame) {
        ball->SetPosition(ball->GetPosition() + Axis::Forward);
        Step();
    }
    // At 60 frames per second, 0.25 s covers 15 frames, and the current joint makes 16.
    EXPECT_NEAR(trail->GetJointCount(), 16, 1);

    ball->SetActive(false);
    ball->SetActive(true);
    ball->SetPosition({});
    Step();
    EXPECT_EQ(trail->GetJointCount(), 1U);
}

} // namespace

TEST_F(Effects, TheParticleAtlasGrowsWithinAPictureAndShrinksOnceItsSpritesGoUnseen) {
    std::vector<Owned<Sprite>> sprites;
    for (int i = 0; i < 20; ++i) {
        sprites.push_back(
            Sprite::FromSvg(fmt::format("<svg viewBox='0 0 {0} {0}'><path d='M0 0h9v9H0z'/></svg>", 10 + i), "p.svg"));
    }
    Testing::GetOffscreenWindow();
    // Created after the window, whose graphics context it needs, and after the sprites, so it is
    // destroyed before them.
    ParticleAtlas atlas;
    const auto locate = [&](std::size_t count) {
        atlas.Prepare();
        std::set<std::pair<float, float>> corners;
        for (std::size_t i = 0; i < count; ++i) {
            const Rect uv = atlas.Locate(*sprites[i]);
            EXPECT_GE(uv.min.y, 0.0f);
            EXPECT_LE(uv.max.y, 1.0f);
            corners.emplace(uv.min.x, uv.min.y);
        }
        return corners.size();
    };
    EXPECT_EQ(locate(3), 3u);
    EXPECT_EQ(atlas.GetRowCount(), 2) << "a small atlas to begin with";
    const Rect first = atlas.Locate(*sprites[0]);

    // All 20 sprites are asked for after one Prepare, so the atlas has to grow in the middle of a
    // picture without handing out a place twice.
    EXPECT_EQ(locate(sprites.size()), sprites.size()) << "every sprite has its own place in the picture that needs it";
    EXPECT_EQ(atlas.GetRowCount(), 4);
    EXPECT_EQ(atlas.Locate(*sprites[0]).min, first.min) << "a sprite keeps its place as the atlas grows";

    // The other 17 sprites go unasked for long enough to lose their places.
    for (int picture = 0; picture < 700; ++picture)
        locate(3);
    EXPECT_EQ(atlas.GetRowCount(), 2) << "the sprites that filled it have long gone unseen";
    EXPECT_EQ(locate(sprites.size()), sprites.size());
}
