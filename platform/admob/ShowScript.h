#pragma once

#include "platform/admob/AdError.h"

namespace platform {

// How a shown full-screen ad plays: it opens (impression and paid event with it), stays on screen for
// the watch time and closes by itself, unless the test closes it.
struct ShowScript {
    bool fails = false;
    AdError error{"com.vestique.ads", AdError::INTERNAL_ERROR, "Ad failed to show full screen content.", {}};
    int openAfterFrames = 1;
    // Real seconds from the open to the reward and the close; 0 raises them in the open's frame.
    double watchSeconds = 0;
    bool autoClose = true;
    bool earnsReward = true;
    bool pays = true;
};

}  // namespace platform
