#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

// A fresh engine with two scenes, "Main" and "Gameplay", each built by whatever `build` holds
// when it loads; the log is captured quietly.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().AddToBuild("Main", [this] { build(); });
        engine.Scenes().AddToBuild("Gameplay", [this] { build(); });
    }

    std::function<void()> build = [] {};
    engine::Engine engine;
};
