/*
 * Keeps one process-wide screen state, created on first use, that the setters change and the
 * getters read. SetSize and SetSafeArea store their values independently, and SafeArea fits the
 * stored area to the current size at each read, so the two can be set in either order.
 */
#include "engine/device/Screen.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/service/PersistentState.h"

namespace engine {

Screen::State& Screen::Self() {
    static State state;
    return state;
}

int Screen::Width() { return Self().width; }

int Screen::Height() { return Self().height; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("[Screen] Ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    Self().width = width;
    Self().height = height;
}

Rect Screen::SafeArea() {
    const State& self = Self();
    const float w = static_cast<float>(self.width);
    const float h = static_cast<float>(self.height);
    if (!self.safeArea) return Rect{0, 0, w, h};
    // A safe area set for another size stays inside the screen.
    const Rect& area = *self.safeArea;
    const float x = std::clamp(area.x, 0.0f, w);
    const float y = std::clamp(area.y, 0.0f, h);
    // The far edges are clamped from x and y upwards, so neither size goes negative. On a 540-wide
    // screen, x 500 with width 100 becomes width 40.
    return {x, y, std::clamp(area.XMax(), x, w) - x, std::clamp(area.YMax(), y, h) - y};
}

void Screen::SetSafeArea(const Rect& area) { Self().safeArea = area; }

void Screen::Reset() { Self() = State{}; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("Screen", [] { engine::Screen::Reset(); });
}  // namespace
