#pragma once

#include "engine/core/Component.h"

// The boot scene's component: at creation it loads the loading scene in the background.
class BeginLoading : public engine::Component {
public:
    static constexpr int LoadingSceneIndex = 1;

    void OnCreate() override { Initialize(); }
    void Initialize();
};
