#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The device screen in pixels (origin bottom left, y up, as the UI's world space). The window sets
// its size; tests set it as they need and reset it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    // The part of the screen not covered by notches or rounded corners; the whole screen unless set.
    static Rect SafeArea();

    // Sizes of 0 or less are refused (logged); the safe area is clamped into the screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void Reset();
};

}  // namespace engine
