#pragma once

namespace NqToolKit {

// How a level ended; sent as its number (a win is one star).
enum class LevelTrackingResult {
    lose = 0,
    win = 1,
    one_star = 1,
    two_star = 2,
    three_star = 3,
};

}  // namespace NqToolKit
