/*
 * Answers the event front by forwarding to three sources: the live module for the start time and
 * activity counts, stored preferences for the last sent properties, and NqCommon for the network
 * state.
 */
#include "toolkit/analytics/NqFirebaseHost.h"

#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/analytics/NqFirebaseData.h"
#include "toolkit/common/NqCommon.h"

namespace NqToolKit {

float NqFirebaseHost::TimeStart() const { return firebase_.TimeStart; }

int NqFirebaseHost::UserActiveDay() const {
    // The activity record may be absent; the count then reads as 0, the same as in a new record.
    return firebase_.userActiveData ? firebase_.userActiveData->UserActiveDay : 0;
}

int NqFirebaseHost::UserActiveSession() const {
    return firebase_.userActiveData ? firebase_.userActiveData->UserActiveSession : 0;
}

int NqFirebaseHost::PropertyDay() const { return NqFirebaseData::propertyDay(); }

void NqFirebaseHost::SetPropertyDay(int day) { NqFirebaseData::propertyDay(day); }

int NqFirebaseHost::PropertySession() const { return NqFirebaseData::propertySession(); }

void NqFirebaseHost::SetPropertySession(int session) { NqFirebaseData::propertySession(session); }

bool NqFirebaseHost::IsInternetAvailability() const { return NqCommon::Instance().IsInternetAvailability(); }

}  // namespace NqToolKit
