#pragma once

// The timing rule of one capped full-screen ad type (interstitial or app-open), in seconds of game time.
struct FullScreenCapping {
    float fromStart = 0;
    float afterInterstitial = 0;
    float afterRewarded = 0;
    float afterAppOpen = 0;

    // The stamps are the game times of the last committed shows, 0 for never. Until any ad was shown
    // only the time since start counts; after that a type never shown takes part as shown at 0.
    bool Allows(float now, float timeInterstitial, float timeRewarded, float timeAppOpen) const;
};
