/*
 * Hands out the single hold on the screen and reaches the shared slot through ServiceSlot.
 */
#include "platform/core/FullScreenSlot.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

FullScreenSlot& FullScreenSlot::Current() { return ServiceSlot<FullScreenSlot, FullScreenSlot>::Current(); }

FullScreenSlot::Hold FullScreenSlot::Take() {
    if (Taken()) return nullptr;
    Hold hold = std::make_shared<bool>(true);
    // Only a weak reference is kept, so the screen counts as taken until the last copy of the hold
    // is gone.
    holder_ = hold;
    return hold;
}

}  // namespace platform
