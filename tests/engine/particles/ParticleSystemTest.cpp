/*
 * Plays particle systems, steps the engine in slices of 0.1 seconds and compares particle counts
 * and play states with the time gone by. The systems come from MakeSystem with a burst of ten,
 * half a second of particle life and one second of duration; a test changes what it needs before
 * calling Play. History and play count show which actions were recorded.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/particles/UIParticle.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:

    // Steady emission is off, so particles come from the burst alone unless a test sets a rate. A
    // null parent is accepted for an object that stands by itself.
    ParticleSystem& MakeSystem(const std::string& name, Transform* parent = nullptr) {
        auto& system = engine.CreateObject(name, parent).AddComponent<ParticleSystem>();
        system.rateOverTime = 0.0f;
        system.burstCount = 10;
        system.startLifetime = 0.5f;
        system.duration = 1.0f;
        return system;
    }

    Engine engine;
};

TEST_F(ParticleSystemTest, ABurstStaysAliveForItsDurationAndItsParticlesLifetime) {
    ParticleSystem& burst = MakeSystem("EffectClick");
    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 10);
    // The burst's particles live 0.5 seconds and are gone here, but the system counts as alive
    // until its 1.0 second duration is over.
    engine.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_TRUE(burst.IsAlive());  // still within its duration
    engine.StepSeconds(0.5f, 0.1f);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(burst.PlayCount(), 1);
}

TEST_F(ParticleSystemTest, EmissionOverTimeLastsTheDurationAndTheLastParticlesOutliveIt) {
    ParticleSystem& sparkles = MakeSystem("FxBody");
    sparkles.burstCount = 0;
    sparkles.rateOverTime = 10.0f;
    sparkles.startLifetime = 2.0f;
    sparkles.Play();
    engine.StepSeconds(1.0f, 0.1f);
    // 10 per second over 1 second; the tolerance of one allows for rounding as the small steps add
    // up.
    EXPECT_NEAR(sparkles.ParticleCount(), 10, 1);
    EXPECT_FALSE(sparkles.IsEmitting());
    // At 2.5 seconds the particles born just before 1.0 still have time left, as they live 2
    // seconds. At 3.1 the last of them are gone.
    engine.StepSeconds(1.5f, 0.1f);
    EXPECT_TRUE(sparkles.IsAlive());
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(sparkles.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopingSystemRunsUntilStoppedAndAClearingStopEndsItAtOnce) {
    ParticleSystem& fx = MakeSystem("Loop");
    fx.loop = true;
    fx.rateOverTime = 20.0f;
    fx.Play();
    engine.StepSeconds(5.0f, 0.1f);
    EXPECT_TRUE(fx.IsEmitting());
    // A plain stop only ends emission: the particles already out live up to 0.5 seconds more,
    // which the 0.6 below covers.
    fx.Stop();
    EXPECT_TRUE(fx.IsAlive());
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    fx.Stop(true, true);
    EXPECT_FALSE(fx.IsAlive());
    EXPECT_EQ(fx.History().back().action, ParticleAction::Stop);
}

TEST_F(ParticleSystemTest, ScaledSystemsStandStillAtTimeScaleZero) {
    ParticleSystem& scaled = MakeSystem("Scaled");
    ParticleSystem& real = MakeSystem("Real");
    real.useUnscaledTime = true;
    scaled.Play();
    real.Play();
    Time::SetTimeScale(0.0f);
    // Two seconds pass the unscaled system's 1 second duration, while the scaled one does not age
    // and keeps its ten particles.
    engine.StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(scaled.ParticleCount(), 10);
    EXPECT_FALSE(real.IsAlive());
}

TEST_F(ParticleSystemTest, PlayingAParentOrAUiParticlePlaysTheChildrenAndEmitIsRecorded) {
    ParticleSystem& parent = MakeSystem("Fx");
    ParticleSystem& child = MakeSystem("Glow", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(true, true);
    EXPECT_FALSE(child.IsAlive());

    auto& ui = parent.GetGameObject().AddComponent<UIParticle>();
    ui.Play();
    EXPECT_TRUE(ui.IsAlive());
    // The parent's own system and the child's.
    EXPECT_EQ(ui.Systems().size(), 2u);
    engine.StepSeconds(1.1f, 0.1f);
    EXPECT_FALSE(ui.IsAlive());

    // Emitting brings a system that has run out back to life without a Play.
    child.Emit(3);
    EXPECT_TRUE(child.IsAlive());
    EXPECT_EQ(child.History().back().action, ParticleAction::Emit);
    EXPECT_EQ(child.History().back().count, 3);
}

}  // namespace
}  // namespace engine
