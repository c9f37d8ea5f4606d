#pragma once

#include <vector>

#include "platform/firebase/AnalyticsParameter.h"
#include "toolkit/analytics/EventParams.h"

namespace NqToolKit {

class NqLevelTracking;

// The parameters of a level event for each back end. Building one reads the record's stored flags
// once, so both back ends receive the same flag values.
struct LevelEventPayload {
    std::vector<platform::AnalyticsParameter> firebase;
    ObjectParams adjust;

    // level_start: the same entries for both; absent amounts (-1) are left out.
    static LevelEventPayload Start(NqLevelTracking& levelTracking);
    // level_end: Firebase gets the balance at the end as the amount, attribution the amount at the start.
    static LevelEventPayload End(NqLevelTracking& levelTracking);
};

}  // namespace NqToolKit
