#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace engine {

// The screen's size in pixels and the part of it that no notch or rounded corner covers (origin
// bottom left, y up, as the UI's world space); a safe area is kept inside the screen.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The whole screen unless a safe area was set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    static void Reset();

private:
    struct State {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        std::optional<Rect> safeArea;
    };
    static State& Self();
};

}  // namespace engine
