#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
}

// A scene whose screens are not built yet: a canvas naming the scene and an event system.
class PlaceholderScene {
public:
    static void Build(engine::Engine& engine, const std::string& name);
};

// Lifts the loading overlay as a built screen would once it is set up.
class PlaceholderScreen : public engine::Component {
public:
    static constexpr float OverlaySeconds = 1.2f;

    void Start() override;
};
