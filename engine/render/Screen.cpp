/*
 * Holds one screen state for the whole program, created on first use and read and changed through
 * static methods.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetSize(int width, int height) {
    auto& state = State();
    // Sizes of zero or less become 1.
    state.width = std::max(1, width);
    state.height = std::max(1, height);
    state.safeArea = {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

// The area is stored as given; a later SetSize replaces it, so set the size first.
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
