#pragma once

namespace engine {

// The engine's clock state for the current frame.
struct Clock {
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long frameCount = 0;

    void Advance(float dt) {
        ++frameCount;
        unscaledDeltaTime = dt;
        deltaTime = dt * timeScale;
        unscaledTime += dt;
        realTime += dt;
        gameTime += static_cast<double>(deltaTime);
    }
};

}  // namespace engine
