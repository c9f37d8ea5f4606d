#pragma once

#include <memory>

namespace platform {

// The device's one full-screen ad screen. Whichever network shows an interstitial, rewarded or app-open
// ad holds it from the accepted show until that ad is gone; a show asked for meanwhile, by any network,
// fails as it does on a phone. It goes back to free between tests.
class FullScreenSlot {
public:
    // Kept by the holder while its ad is up; dropping it frees the screen.
    using Hold = std::shared_ptr<const void>;

    static FullScreenSlot& Current();

    bool Taken() const { return !holder_.expired(); }
    // Empty when another ad holds the screen.
    Hold Take();

private:
    std::weak_ptr<const void> holder_;
};

}  // namespace platform
