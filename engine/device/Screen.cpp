#include "engine/device/Screen.h"

#include <string>

#include "engine/log/Log.h"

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
    return self.safeArea.value_or(
        Rect{0, 0, static_cast<float>(self.width), static_cast<float>(self.height)});
}

void Screen::SetSafeArea(const Rect& area) { Self().safeArea = area; }

void Screen::Reset() { Self() = State{}; }

}  // namespace engine
