/*
 * Maps each supported ad network to the adapter component that serves it, and hands that mapping
 * to the front as its factory.
 */
#include "ads/adapters/AdNetworkAdapters.h"

#include "ads/adapters/CustomAdmob.h"
#include "ads/adapters/MakeAppLovinAdapter.h"
#include "ads/front/Advertisements.h"
#include "engine/core/GameObject.h"

namespace NqToolKit {

ICustomAds* AdNetworkAdapters::Create(SupportedAdvertisers advertiser, engine::GameObject& object) {
    switch (advertiser) {
        case SupportedAdvertisers::Admob: return &object.AddComponent<CustomAdmob>();
        case SupportedAdvertisers::AppLovin: return MakeAppLovinAdapter(object);
    }
    return nullptr;
}

// Only the function is handed over; no adapter is built here.
void AdNetworkAdapters::Install() { Advertisements::SetAdapterFactory(&AdNetworkAdapters::Create); }

}  // namespace NqToolKit
