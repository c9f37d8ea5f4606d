/*
 * Lets callers report to attribution without knowing the implementation: they fill in a config,
 * event or revenue object and pass it by reference.
 */
#pragma once

#include "platform/adjust/AdjustAdRevenue.h"
#include "platform/adjust/AdjustConfig.h"
#include "platform/adjust/AdjustEvent.h"

namespace platform {

// The attribution service.
class IAdjust {
public:
    virtual ~IAdjust() = default;
    virtual void Start(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace platform
