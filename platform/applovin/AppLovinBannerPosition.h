/*
 * Names the spots a banner can take, top or bottom, both centred.
 */
#pragma once

namespace platform {

enum class AppLovinBannerPosition {
    TopCenter = 0,
    BottomCenter = 1,
};

}  // namespace platform
