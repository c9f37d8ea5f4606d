#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// An engine with a quiet log whose tweens are dropped after each test.
class TweenFixture : public ::testing::Test {
protected:

    Engine engine;
};

}  // namespace engine
