/*
 * Holds one screen state shared by the whole program, which the static methods read and write. The
 * safe area is stored as given and fitted to the screen on each read, so it may be set before or
 * after the size.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static ScreenState state;
    return state;
}

Rect ClampIntoScreen(const Rect& area) {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const float x = std::clamp(area.x, 0.0f, w);
    const float y = std::clamp(area.y, 0.0f, h);
    // The far edges are clamped, not the sizes, and never below x or y, so no size turns negative.
    // On a width of 1080, x -50 with width 1180 becomes x 0 with width 1080.
    return {x, y, std::clamp(area.XMax(), x, w) - x, std::clamp(area.YMax(), y, h) - y};
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

Rect Screen::SafeArea() {
    const auto& state = State();
    if (!state.safeArea) return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
    return ClampIntoScreen(*state.safeArea);
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size refused: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
