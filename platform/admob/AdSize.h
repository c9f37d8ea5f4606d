#pragma once

namespace platform {

// A banner size in density-independent pixels.
struct AdSize {
    enum class Kind { Standard, Smart, AnchoredAdaptive };

    Kind kind = Kind::Standard;
    int widthDp = 320;
    int heightDp = 50;

    static AdSize Banner() { return {}; }
    // Full width; 50 dp high.
    static AdSize SmartBanner() { return {Kind::Smart, -1, 50}; }
    // The network picks a height for the width: about 15 % of it, between 50 and 90 dp.
    static AdSize AnchoredAdaptive(int widthDp) {
        int height = widthDp * 15 / 100;
        height = height < 50 ? 50 : (height > 90 ? 90 : height);
        return {Kind::AnchoredAdaptive, widthDp, height};
    }
};

}  // namespace platform
