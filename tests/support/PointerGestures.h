#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class EventSystem;
class ScrollRect;
}  // namespace engine

namespace vestique_test {

// Where the centre of a component's rectangle is on the screen (pixels, origin top left), as a
// finger would touch it.
engine::Vector2 ScreenCentre(const engine::Component& component);

// A finger put down at `from`, moved to `to` in equal steps with a frame of `dt` after each, and
// lifted there: the same pointer events the window sends.
void Drag(engine::Engine& engine, engine::EventSystem& events, engine::Vector2 from, engine::Vector2 to, int steps,
          float dt = 1.0f / 60.0f);

// Frames of `dt` until the scroll view has stopped moving (at most `limit` frames); the frames taken.
int StepUntilSettled(engine::Engine& engine, const engine::ScrollRect& scroll, int limit = 1200,
                     float dt = 1.0f / 60.0f);

}  // namespace vestique_test
