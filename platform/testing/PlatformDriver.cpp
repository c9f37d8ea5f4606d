/*
 * Puts a fresh simulated service into each platform slot it covers and keeps plain pointers
 * through which tests script them. The slots own the services, so resetting or replacing a slot
 * elsewhere while the driver lives leaves its handle dangling.
 */
#include "platform/testing/PlatformDriver.h"

#include "platform/adjust/Adjust.h"
#include "platform/admob/ConsentInformation.h"
#include "platform/admob/MobileAds.h"
#include "platform/android/AndroidDevice.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseMessaging.h"
#include "platform/firebase/RemoteConfig.h"

namespace platform {

namespace {

// The pointer is taken before the move, because the unique_ptr is null afterwards.
template <typename Slot, typename Simulated>
Simulated* Install() {
    auto service = std::make_unique<Simulated>();
    Simulated* handle = service.get();
    Slot::Use(std::move(service));
    return handle;
}

}  // namespace

PlatformDriver::PlatformDriver()
    : app_(Install<FirebaseApp, SimulatedFirebaseApp>()),
      analytics_(Install<FirebaseAnalytics, SimulatedFirebaseAnalytics>()),
      remoteConfig_(Install<platform::RemoteConfig, SimulatedRemoteConfig>()),
      messaging_(Install<FirebaseMessaging, SimulatedFirebaseMessaging>()),
      adjust_(Install<platform::Adjust, SimulatedAdjust>()),
      android_(Install<AndroidDevice, SimulatedAndroidDevice>()),
      mobileAds_(Install<platform::MobileAds, SimulatedMobileAds>()),
      consent_(Install<ConsentInformation, SimulatedConsentInformation>()) {
    // Cleared last, so anything logged while the services were being made is gone too.
    EventLog::Clear();
}

PlatformDriver::~PlatformDriver() {
    FirebaseApp::Reset();
    FirebaseAnalytics::Reset();
    // The platform:: prefix is needed where a member function of the driver has the same name and
    // hides the slot type.
    platform::RemoteConfig::Reset();
    FirebaseMessaging::Reset();
    platform::Adjust::Reset();
    AndroidDevice::Reset();
    platform::MobileAds::Reset();
    ConsentInformation::Reset();
    EventLog::Clear();
}

}  // namespace platform
