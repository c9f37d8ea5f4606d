/*
 * Tells whether a capped ad may show now; the start limit must be strictly passed, while an
 * interval that is exactly used up already allows.
 */
#include "ads/front/FullScreenCapping.h"

bool FullScreenCapping::Allows(float now, float timeInterstitial, float timeRewarded, float timeAppOpen) const {
    const bool nothingShown = timeInterstitial <= 0 && timeRewarded <= 0 && timeAppOpen <= 0;
    if (!(now > fromStart)) return false;
    if (nothingShown) return true;
    return now - timeAppOpen >= afterAppOpen && now - timeInterstitial >= afterInterstitial &&
           now - timeRewarded >= afterRewarded;
}
