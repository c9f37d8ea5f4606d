#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The device screen the game draws on, in pixels: the window's or the headless frame's size and
// the safe area (origin top left, y down). Set by whoever opens the frame; tests reset it.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static Rect SafeArea();

    // A new size also makes the safe area the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void Reset();
};

}  // namespace engine
