/*
 * Drives UI tests through pointer events and engine frames: one helper finds where to touch, one
 * drags between two points, and one steps until scrolling ends.
 */
#include "tests/support/PointerGestures.h"

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vestique_test {

engine::Vector2 ScreenCentre(const engine::Component& component) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&component.GetTransform());
    if (!rect) return {};
    const engine::Rect world = rect->WorldRect();
    // World y grows upwards and screen y downwards: on a 1920-high screen, y 100 with height 200
    // gives 1920 - 200 = 1720.
    return {world.x + world.width / 2, static_cast<float>(engine::Screen::Height()) - (world.y + world.height / 2)};
}

void Drag(engine::Engine& engine, engine::EventSystem& events, engine::Vector2 from, engine::Vector2 to, int steps,
          float dt) {
    events.PointerDown(from.x, from.y);
    engine.Step(dt);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the target: four steps give 0.25, 0.5, 0.75
        // and 1.
        const engine::Vector2 at = engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        events.PointerMove(at.x, at.y);
        engine.Step(dt);
    }
    events.PointerUp(to.x, to.y);
}

int StepUntilSettled(engine::Engine& engine, const engine::ScrollRect& scroll, int limit, float dt) {
    for (int frame = 1; frame <= limit; ++frame) {
        const engine::Rect before = scroll.ContentBounds();
        engine.Step(dt);
        if (scroll.velocity == engine::Vector2{} && scroll.ContentBounds().y == before.y &&
            scroll.ContentBounds().x == before.x) {
            return frame;
        }
    }
    // Also the result when it never settled, so a return equal to the limit does not prove rest.
    return limit;
}

}  // namespace vestique_test
