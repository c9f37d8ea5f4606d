#pragma once

#include <algorithm>
#include <cmath>

// How far an amount has come toward a requirement: a requirement of 0 or less counts as reached
// (100%), never a division by zero.
struct ProgressRatio {
    static float Of(int amount, int required) {
        if (required <= 0) return 1.0f;
        return static_cast<float>(amount) / static_cast<float>(required);
    }
    // Truncated, at most 100.
    static int Percent(int amount, int required) {
        const float percent = Of(amount, required) * 100.0f;
        return std::min(100, static_cast<int>(std::trunc(std::max(percent, 0.0f))));
    }
};
