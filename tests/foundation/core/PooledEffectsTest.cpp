/*
 * Checks the effects that pools lend out: a floating sprite, two kinds of floating text and two
 * particle effects. Each test places a pool whose template attaches the parts the effect drives,
 * spawns from it, steps the engine's clock, and reads position, opacity and activity at chosen
 * moments. The sprite and world text tests go through this twice, because a reused effect must
 * start over from the state its last run left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "foundation/core/EffectSpritePool.h"
#include "foundation/core/EffectTMPPool.h"
#include "foundation/core/EffectTMPUIPool.h"
#include "foundation/core/SkinCareFxPool.h"
#include "foundation/core/UpgradeBodyFxPool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/foundation/core/SceneFixture.h"

namespace {

class PooledEffectsTest : public SceneFixture {
protected:
    // A pool of Effect placed now, whose template adds the effect and lets `wire` add its parts.
    template <typename Pool, typename Effect, typename Wire>
    Pool& Place(Wire wire) {
        Pool& pool = engine.CreateObject("Pool").template AddComponent<Pool>();
        // The pool keeps this template after Place returns, so wire is captured by value. It runs
        // when an object is built and not when the pool is placed; the locals that wire writes to
        // have to live until then, and they stay null before the first spawn.
        pool.objectPrefab = [this, wire](engine::Transform& parent) -> Effect& {
            engine::GameObject& object = engine.CreateObject("Effect", &parent);
            Effect& effect = object.template AddComponent<Effect>();
            wire(effect, object);
            return effect;
        };
        return pool;
    }
    engine::Transform& Doll() {
        engine::GameObject& doll = engine.CreateObject("Doll");
        // Away from the origin, so that mixing up world and local positions would show: a local
        // height of 2 is a world height of 7.
        doll.GetTransform().SetLocalPosition({10.0f, 5.0f, 0.0f});
        return doll.GetTransform();
    }
};

TEST_F(PooledEffectsTest, FloatingSpriteRisesToTheSameHeightOnEveryUse) {
    engine::SpriteRenderer* view = nullptr;
    auto& pool = Place<EffectSpritePool, EffectSprite>([&](EffectSprite& effect, engine::GameObject& object) {
        view = &object.AddComponent<engine::SpriteRenderer>();
        // Half transparent on purpose: the 1.0 expected after the spawn then has to come from the
        // effect and not from the template. On the second pass the opacity starts from the 0 left
        // by the fade.
        view->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
        effect.renderer = view;
    });
    engine::Transform& doll = Doll();

    for (int use = 0; use < 2; ++use) {
        pool.Spawn(doll, Sprite{"Like"});
        EffectSprite* effect = engine.FindFirst<EffectSprite>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Transform().Parent(), &doll);
        EXPECT_EQ(view->Sprite(), "Like");
        EXPECT_FLOAT_EQ(view->GetColor().a, 1.0f);
        // The start is read before any step. Its x may lie anywhere from -5 to 2, so the test
        // checks the range here and later that x has not moved during the rise.
        const engine::Vector3 start = effect->Transform().LocalPosition();
        EXPECT_GE(start.x, -5.0f);
        EXPECT_LE(start.x, 2.0f);

        engine.StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(effect->Transform().LocalPosition().z, -0.2f);
        EXPECT_FLOAT_EQ(effect->Transform().LocalPosition().x, start.x);
        // At 1.2 s the sprite is fully faded but not yet returned; 0.15 s later it is inactive and
        // back in the pool.
        engine.StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(view->GetColor().a, 0.0f);
        EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
        engine.StepSeconds(0.15f);
        EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(effect->Transform().LocalPosition().y, 2.0f);
        EXPECT_EQ(pool.CountInactive(), 1);
    }
    // The effect is inactive by now, so the search has to include inactive objects. Finding one
    // proves that the second pass reused it.
    EXPECT_EQ(engine.FindAll<EffectSprite>(true).size(), 1u);
}

TEST_F(PooledEffectsTest, FloatingWorldTextRisesFadesAndReturns) {
    engine::Label* label = nullptr;
    auto& pool = Place<EffectTMPPool, EffectTMP>([&](EffectTMP& effect, engine::GameObject& object) {
        label = &object.AddComponent<engine::Label>();
        effect.content = label;
        effect.color = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    });
    engine::Transform& doll = Doll();

    for (int use = 0; use < 2; ++use) {
        pool.Spawn(doll, std::string("Wow"));
        EffectTMP* effect = engine.FindFirst<EffectTMP>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(label->Text(), "<size=6>Wow");
        EXPECT_EQ(label->GetColor(), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
        // Halfway through, the text is already fading; at 1.05 s it has finished and been
        // returned, sooner than the sprite.
        engine.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(effect->Transform().LocalPosition().z, -0.2f);
        EXPECT_LT(label->GetColor().a, 1.0f);
        engine.StepSeconds(0.55f);
        EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(effect->Transform().LocalPosition().y, 2.0f);
        EXPECT_FLOAT_EQ(label->GetColor().a, 0.0f);
    }
}

TEST_F(PooledEffectsTest, FloatingUiTextRisesTo300AndFadesItsGroup) {
    engine::Label* label = nullptr;
    engine::CanvasGroup* group = nullptr;
    auto& pool = Place<EffectTMPUIPool, EffectTMPUI>([&](EffectTMPUI& effect, engine::GameObject& object) {
        label = &object.AddComponent<engine::Label>();
        group = &object.AddComponent<engine::CanvasGroup>();
        // As with the sprite, a starting value other than 1 shows that the spawn sets the opacity
        // itself.
        group->alpha = 0.5f;
        effect.content = label;
        effect.canvasGroup = group;
    });
    pool.Spawn(Doll(), std::string("+5%"));
    EffectTMPUI* effect = engine.FindFirst<EffectTMPUI>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(label->Text(), "+5%");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    const engine::Vector3 start = effect->_transform().LocalPosition();
    EXPECT_LE(start.x, 180.0f);
    EXPECT_GE(start.y, -80.0f);
    // The fade has not begun at 0.15 s. By 1.05 s it is complete, and the effect is inactive at
    // height 300.
    engine.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    engine.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(effect->_transform().LocalPosition().y, 300.0f);
}

TEST_F(PooledEffectsTest, UpgradeParticlesReturnOnTimeWithOrWithoutTheirParticle) {
    engine::ParticleSystem* bodyParticle = nullptr;
    auto& body = Place<UpgradeBodyFxPool, FxBodyPrefab>([&](FxBodyPrefab& effect, engine::GameObject& object) {
        effect.uiParticle = &object.AddComponent<engine::UIParticle>();
        // The particle is only added as a child and not assigned to the effect. Its play count of
        // 1 below therefore shows that it is found through the object tree.
        bodyParticle = &engine.CreateObject("Sparkle", &object.GetTransform())
                            .AddComponent<engine::ParticleSystem>();
    });
    // This template attaches no parts at all, yet the effect must still spawn and return on time.
    auto& skin = Place<SkinCareFxPool, FxSkincarePrefab>([](FxSkincarePrefab&, engine::GameObject&) {});

    body.Spawn(engine::Vector3{1.0f, 2.0f, 0.0f});
    skin.Spawn(engine::Vector3{3.0f, 4.0f, 0.0f});
    EXPECT_EQ(bodyParticle->PlayCount(), 1);
    EXPECT_EQ(engine.FindFirst<FxSkincarePrefab>()->GetTransform().Position(), engine::Vector3(3.0f, 4.0f, 0.0f));

    // The two effects have different lifetimes. At 2.1 s the skin effect is back and the body
    // effect is not; the body effect is still out at 3.9 s and back at 4.1 s.
    engine.StepSeconds(2.1f);
    EXPECT_EQ(skin.CountInactive(), 1);
    EXPECT_EQ(body.CountInactive(), 0);
    engine.StepSeconds(1.8f);
    EXPECT_EQ(body.CountInactive(), 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(body.CountInactive(), 1);
}

}  // namespace
