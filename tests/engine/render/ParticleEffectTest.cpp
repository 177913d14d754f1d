/*
 * Checks how a particle effect emits, ages, moves and removes its particles by stepping a headless
 * engine frame by frame and reading the effect's public state. Each test gets a fresh runner and
 * scene from the fixture, makes effects in that scene, sets their fields, then starts them with
 * Play() for timed emission or Emit() for particles at once. Only running frames moves time on, so
 * the expected counts and positions follow from the number of frames run. Effects in one test
 * share the runner's clock, which lets two settings be compared side by side.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Frames of 1/8 s: every time in these tests is exact in binary, so counts are exact too.
constexpr float Frame = 0.125f;

// The runner must be declared before the scene, since members are initialised in that order and
// the scene comes from the runner's engine.
class ParticleEffectTest : public ::testing::Test {
protected:
    // A quiet effect with a fixed seed, set up before its creation callback as content would be.
    ParticleEffect& Effect(const char* name = "Effect", Transform* parent = nullptr) {
        Lifecycle& lifecycle = runner.GetEngine().lifecycle;
        // The batch holds the creation callback back until EndBatch(). Without it the callback
        // would run inside Add(), while playOnCreated is still true, and the effect would start
        // before the test has set it up.
        lifecycle.BeginBatch();
        ParticleEffect& e = scene.CreateObject(name, parent).Add<ParticleEffect>();
        e.seed = 7;
        e.rate = 0.0f;
        e.playOnCreated = false;
        lifecycle.EndBatch();
        return e;
    }

    HeadlessRunner runner{Frame};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Particles");
};

TEST_F(ParticleEffectTest, ParticlesLiveTheirLifetimeAndThenGo) {
    ParticleEffect& e = Effect();
    e.lifetime = {0.5f, 0.5f};
    e.bursts = {{0.0f, 5}};
    e.Play();
    runner.RunFrames(1);  // the burst at 0 comes out in the first frame
    EXPECT_EQ(e.ParticleCount(), 5);
    runner.RunFrames(3);  // 0.375 s old
    EXPECT_EQ(e.ParticleCount(), 5);
    // 0.375 s of a 0.5 s lifetime is 0.75, so Life() is the share already lived, not the share
    // left.
    EXPECT_FLOAT_EQ(e.Particles()[0].Life(), 0.75f);
    runner.RunFrames(1);  // 0.5 s: gone
    EXPECT_EQ(e.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, CountsInTheBillionsFillThePoolAndStop) {
    struct Case {
        int burst;
        float rate;
    };
    // The counts probe float to int conversion as well as the cap: 1e9 a second is 125 million in
    // one frame, which fits an int, while 3e38 gives 3.75e37, which does not.
    for (const Case c : {Case{2000000000, 0.0f}, Case{0, 1e9f}, Case{0, 3e38f}}) {
        SCOPED_TRACE(c.rate);
        ParticleEffect& e = Effect();
        e.maxParticles = 64;
        e.lifetime = {10.0f, 10.0f};
        if (c.burst > 0) e.bursts = {{0.0f, c.burst}};
        e.rate = c.rate;
        e.Play();
        runner.RunFrames(3);
        EXPECT_EQ(e.ParticleCount(), 64);
        e.Emit(2000000000);  // the action, as a scene event calls it
        EXPECT_EQ(e.ParticleCount(), 64);
    }
}

TEST_F(ParticleEffectTest, LifetimesAreDrawnFromTheirRange) {
    ParticleEffect& e = Effect();
    e.lifetime = {0.25f, 1.0f};
    // Emit() works without Play(), and the particles are there before any frame runs.
    e.Emit(200);
    float shortest = 10.0f, longest = 0.0f;
    for (const Particle& p : e.Particles()) {
        shortest = std::min(shortest, p.lifetime);
        longest = std::max(longest, p.lifetime);
    }
    EXPECT_GE(shortest, 0.25f);
    EXPECT_LE(longest, 1.0f);
    // These two bounds show that the draws spread over the range rather than bunching in its
    // middle. The fixed seed makes the outcome the same on every run.
    EXPECT_LT(shortest, 0.35f);
    EXPECT_GT(longest, 0.9f);
    runner.RunSeconds(0.5f);
    EXPECT_GT(e.ParticleCount(), 0);
    EXPECT_LT(e.ParticleCount(), 200) << "the short-lived ones are gone";
    // All 200 were emitted together and are now 0.5 s old, and a particle goes as soon as its age
    // reaches its lifetime, hence the strict comparison.
    for (const Particle& p : e.Particles()) EXPECT_GT(p.lifetime, 0.5f);
}

TEST_F(ParticleEffectTest, RateEmissionFillsTheDurationThenTheEffectPlaysOutItsParticles) {
    ParticleEffect& e = Effect();
    e.duration = 1.0f;
    e.rate = 20.0f;
    e.lifetime = {2.0f, 2.0f};
    e.Play();
    EXPECT_TRUE(e.IsPlaying());
    runner.RunFrames(4);
    EXPECT_EQ(e.ParticleCount(), 10);  // 2.5 a frame: the fractions carry over
    runner.RunFrames(4);
    EXPECT_EQ(e.ParticleCount(), 20);
    EXPECT_FALSE(e.IsEmitting());
    runner.RunSeconds(1.0f);
    EXPECT_EQ(e.ParticleCount(), 20);
    EXPECT_TRUE(e.IsPlaying()) << "particles still alive";
    // The last particles come out in the frame that ends at 1 s and live 2 s, so by 3 s none is
    // left.
    runner.RunSeconds(1.0f);
    EXPECT_FALSE(e.IsPlaying());
}

TEST_F(ParticleEffectTest, LoopingRepeatsBurstsEachDuration) {
    ParticleEffect& e = Effect();
    e.duration = 0.5f;
    e.looping = true;
    e.lifetime = {10.0f, 10.0f};
    e.bursts = {{0.0f, 3}, {0.25f, 2}};
    e.Play();
    // With 10 s lifetimes nothing expires, so the count is the total emitted: 4 loops of 3 + 2
    // make 20. The fifth loop's burst belongs to the frame that starts at 2 s, which has not run
    // yet.
    runner.RunSeconds(2.0f);  // four loops
    EXPECT_EQ(e.ParticleCount(), 20);
    EXPECT_TRUE(e.IsEmitting());
    e.Stop();
    runner.RunSeconds(1.0f);
    EXPECT_EQ(e.ParticleCount(), 20) << "stopping ends emission, not the particles";
    // This form of Stop also removes the living particles, at once and without a frame.
    e.Stop(true, true);
    EXPECT_EQ(e.ParticleCount(), 0);
    EXPECT_FALSE(e.IsPlaying());
}

TEST_F(ParticleEffectTest, StartDelayHoldsTheFirstBurstBack) {
    ParticleEffect& e = Effect();
    e.startDelay = 0.25f;
    e.bursts = {{0.0f, 4}};
    e.Play();
    runner.RunFrames(2);  // the effect's time 0 is the end of the second frame
    EXPECT_EQ(e.ParticleCount(), 0);
    runner.RunFrames(1);
    EXPECT_EQ(e.ParticleCount(), 4);
}

TEST_F(ParticleEffectTest, ChildEffectsPlayAndStopWithTheirParent) {
    ParticleEffect& parent = Effect("Parent");
    ParticleEffect& child = Effect("Child", &parent.GetTransform());
    ParticleEffect& grandchild = Effect("Grandchild", &child.GetTransform());
    for (ParticleEffect* e : {&parent, &child, &grandchild}) {
        e->bursts = {{0.0f, 1}};
        e->lifetime = {1.0f, 1.0f};
    }
    child.lifetime = {2.0f, 2.0f};
    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    EXPECT_TRUE(grandchild.IsEmitting());
    runner.RunFrames(1);
    EXPECT_EQ(grandchild.ParticleCount(), 1);
    // The particles are now 1.25 s old: past the 1 s of the parent and grandchild, short of the
    // child's 2 s.
    runner.RunSeconds(1.25f);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsPlaying(false));
    EXPECT_TRUE(parent.IsPlaying()) << "the child's longer-lived particle keeps the whole effect playing";

    child.Play(false);  // a child alone leaves its parent be
    EXPECT_FALSE(parent.IsEmitting());
    // The child has just been restarted, so the stop has to reach down to it for the parent to
    // report that nothing plays.
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(ParticleEffectTest, SizeSpeedAndColourFollowTheirCurvesOverLife) {
    ParticleEffect& e = Effect();
    e.shape = EmitShape::Cone;
    e.coneAngle = 0.0f;  // straight up
    e.speed = {4.0f, 4.0f};
    e.size = {0.2f, 0.2f};
    e.lifetime = {1.0f, 1.0f};
    e.sizeOverLifetime = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    e.speedOverLifetime = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    e.startColor = {1.0f, 0.5f, 0.2f, 1.0f};
    e.colorOverLifetime = ColorGradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    e.Emit(1);
    // Each of the four frames ages the particle before moving it. Moving first would sample the
    // speed at 8/8 to 5/8 and end at 1.625 instead of 1.375.
    runner.RunSeconds(0.5f);
    const Particle& p = e.Particles()[0];
    EXPECT_FLOAT_EQ(p.Life(), 0.5f);
    // The curve scales the drawn size: 0.2 * 0.5 at half of life. Colour works alike, channel by
    // channel: alpha 1 * 0.5, green 0.5 * 1.
    EXPECT_FLOAT_EQ(e.SizeOf(p), 0.1f);
    EXPECT_FLOAT_EQ(e.ColorOf(p).a, 0.5f);
    EXPECT_FLOAT_EQ(e.ColorOf(p).g, 0.5f);
    // Speed 4 slowing linearly to 0, sampled after each frame's ageing: 4 * 0.125 * (7/8 + 6/8 + 5/8 + 4/8).
    EXPECT_NEAR(p.position.y, 1.375f, 1e-4f);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
}

TEST_F(ParticleEffectTest, GravityPullsDown) {
    ParticleEffect& e = Effect();
    e.speed = {0.0f, 0.0f};
    e.gravity = 1.0f;
    e.lifetime = {5.0f, 5.0f};
    e.Emit(1);
    runner.RunSeconds(1.0f);
    // A loose bound on purpose: a fall at 9.81 m/s² covers about 4.9 m in 1 s, and eight steps
    // make that 4.29 or 5.52 depending on whether position or speed is stepped first.
    EXPECT_LT(e.Particles()[0].position.y, -4.0f);
}

TEST_F(ParticleEffectTest, ParticlesFreezeWithTheGameUnlessTheyRunOnRealTime) {
    ParticleEffect& scaled = Effect("Scaled");
    ParticleEffect& real = Effect("Real");
    real.unscaledTime = true;
    for (ParticleEffect* e : {&scaled, &real}) {
        e->lifetime = {0.5f, 0.5f};
        e->Emit(1);
    }
    // Frames still run at time scale 0, but they bring no scaled time, so only the effect on
    // unscaled time ages past 0.5 s.
    runner.GetClock().timeScale = 0.0f;
    runner.RunSeconds(1.0f);
    EXPECT_EQ(scaled.ParticleCount(), 1);
    EXPECT_EQ(real.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, WorldSpaceParticlesStayBehindAMovingEffect) {
    ParticleEffect& world = Effect("World");
    ParticleEffect& local = Effect("Local");
    local.worldSpace = false;
    for (ParticleEffect* e : {&world, &local}) {
        e->speed = {0.0f, 0.0f};
        e->lifetime = {5.0f, 5.0f};
        e->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        e->Emit(1);
        // Moved after emitting and with no frame between, so the difference in x comes from the
        // space alone. Column 3 of the draw matrix is its translation.
        e->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    }
    EXPECT_NEAR(world.DrawMatrix(world.Particles()[0])[3].x, 1.0f, 1e-5f);
    EXPECT_NEAR(local.DrawMatrix(local.Particles()[0])[3].x, 5.0f, 1e-5f);
}

TEST_F(ParticleEffectTest, AtMostMaxParticlesLive) {
    ParticleEffect& e = Effect();
    e.maxParticles = 8;
    e.Emit(20);
    EXPECT_EQ(e.ParticleCount(), 8);
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticles) {
    ParticleEffect& a = Effect("A");
    ParticleEffect& b = Effect("B");
    for (ParticleEffect* e : {&a, &b}) {
        // A range rather than one value, so that the random draws show in the positions.
        e->speed = {1.0f, 3.0f};
        e->Emit(10);
    }
    runner.RunFrames(2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
}

TEST_F(ParticleEffectTest, PlayOnCreatedStartsByItself) {
    // Made without a batch, so the callback runs within Add() on the default settings, and
    // emission is on before the first frame.
    ParticleEffect& e = scene.CreateObject("Auto").Add<ParticleEffect>();
    EXPECT_TRUE(e.IsEmitting());
    runner.RunSeconds(0.5f);
    EXPECT_EQ(e.ParticleCount(), 5) << "10 a second by default";
}

}  // namespace
}  // namespace engine
