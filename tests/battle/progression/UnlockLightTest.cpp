/*
 * Checks the light behind an unlock banner: its delayed growth, its endless spin, and what becomes
 * of both when an object is missing. The fixture places the light as a child of a banner component
 * that stands for the owner, and the tests read scale and angle after stepping the engine.
 */
#include "battle/progression/UnlockLight.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

struct Banner : engine::Component {
    engine::WeakRef<engine::GameObject> light;
};

class UnlockLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        bannerObject = &engine.CreateObject("Banner");
        banner = &bannerObject->AddComponent<Banner>();
        lightObject = &engine.CreateObject("LightCircle", &bannerObject->GetTransform());
        banner->light = lightObject;
    }
    float Scale() const { return lightObject->GetTransform().LocalScale().x; }

    engine::Engine engine;
    engine::GameObject* bannerObject = nullptr;
    Banner* banner = nullptr;
    engine::GameObject* lightObject = nullptr;
};

TEST_F(UnlockLightTest, GrowInShrinksAtOnceWaitsHalfASecondThenGrowsBackToFull) {
    UnlockLight::GrowIn(*banner, banner->light);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // The times add up from the call: 0.45 s is within the half-second wait, 0.75 s is mid-growth
    // and 1.25 s is past its end.
    engine.StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    engine.StepSeconds(0.3f);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UnlockLightTest, SpinTurnsOnceEveryTwoSecondsPastAFullTurn) {
    UnlockLight::Spin(banner->light);
    engine.StepSeconds(1.0f);
    const float half = lightObject->GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(half, 180.0f, 5.0f);
    // 2.5 s in all at 180 degrees a second is 450, which reads as 90 after a full turn.
    engine.StepSeconds(1.5f);
    EXPECT_NEAR(lightObject->GetTransform().LocalEulerAngles().z, 90.0f, 5.0f);
}

TEST_F(UnlockLightTest, NothingHappensWhenTheLightOrItsOwnerIsGone) {
    UnlockLight::GrowIn(*banner, banner->light);
    engine.Destroy(*lightObject);
    engine.StepSeconds(1.5f);  // the step finds no light and does nothing

    engine::GameObject& other = engine.CreateObject("Other");
    engine::GameObject& otherLight = engine.CreateObject("OtherLight");
    UnlockLight::GrowIn(other.AddComponent<Banner>(), otherLight);
    engine.Destroy(other);  // its pending step goes with it
    engine.StepSeconds(1.5f);
    // The shrink happened at the call, and the growth was lost with its owner, so the light stays
    // at 0.
    EXPECT_FLOAT_EQ(otherLight.GetTransform().LocalScale().x, 0.0f);

    UnlockLight::Spin({});
    UnlockLight::GrowIn(*banner, {});
    engine.StepSeconds(1.0f);
}

}  // namespace
