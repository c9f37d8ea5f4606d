#pragma once

#include "platform/adjust/SimulatedAdjust.h"
#include "platform/admob/SimulatedConsentInformation.h"
#include "platform/admob/SimulatedMobileAds.h"
#include "platform/android/SimulatedAndroidDevice.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/firebase/SimulatedFirebaseApp.h"
#include "platform/firebase/SimulatedFirebaseMessaging.h"
#include "platform/firebase/SimulatedRemoteConfig.h"

namespace platform {

// For tests: installs a fresh simulated service in every platform slot and empties the in-memory
// event log; the script handles stay valid while the driver lives. On destruction every slot is
// reset, so the next use makes a default simulated service again.
class PlatformDriver {
public:
    PlatformDriver();
    ~PlatformDriver();
    PlatformDriver(const PlatformDriver&) = delete;
    PlatformDriver& operator=(const PlatformDriver&) = delete;

    SimulatedFirebaseApp& App() { return *app_; }
    SimulatedFirebaseAnalytics& Analytics() { return *analytics_; }
    SimulatedRemoteConfig& RemoteConfig() { return *remoteConfig_; }
    SimulatedFirebaseMessaging& Messaging() { return *messaging_; }
    SimulatedAdjust& Adjust() { return *adjust_; }
    SimulatedAndroidDevice& Android() { return *android_; }
    SimulatedMobileAds& MobileAds() { return *mobileAds_; }
    SimulatedConsentInformation& Consent() { return *consent_; }

private:
    SimulatedFirebaseApp* app_;
    SimulatedFirebaseAnalytics* analytics_;
    SimulatedRemoteConfig* remoteConfig_;
    SimulatedFirebaseMessaging* messaging_;
    SimulatedAdjust* adjust_;
    SimulatedAndroidDevice* android_;
    SimulatedMobileAds* mobileAds_;
    SimulatedConsentInformation* consent_;
};

}  // namespace platform
