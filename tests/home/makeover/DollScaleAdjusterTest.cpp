/*
 * Checks the doll's size factor for a phone's width-to-height ratio at the 9:16 reference, on a
 * narrower screen and on a wider one.
 */
#include "home/makeover/DollScaleAdjuster.h"

#include <gtest/gtest.h>

namespace {

TEST(DollScaleAdjusterTest, PhoneFactorByScreenShape) {
    struct Case {
        const char* shape;
        float aspect;
        float factor;
    };
    const Case cases[] = {
        {"9:16", 9.0f / 16.0f, 1.0f},
        {"9:19.5, narrower: boosted", 9.0f / 19.5f, 1.05f * 19.5f / 16.0f},
        {"3:4, wider: shrunk", 0.75f, 0.5625f / 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SelfCare::DollScaleAdjuster::PhoneFactor(c.aspect), c.factor, 1e-4f) << c.shape;
    }
    // The factor here is about 1.28, so 0.704 pins InitialSize near 0.55.
    EXPECT_NEAR(SelfCare::DollScaleAdjuster::InitialSize * SelfCare::DollScaleAdjuster::PhoneFactor(9.0f / 19.5f), 0.704f,
                1e-3f);
}

}  // namespace
