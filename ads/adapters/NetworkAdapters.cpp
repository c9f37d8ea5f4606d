/*
 * Maps a network to its adapter and installs that mapping as the front's factory.
 */
#include "ads/adapters/NetworkAdapters.h"

#include "ads/adapters/MakeAppLovinAdapter.h"
#include "ads/front/Advertisements.h"

namespace NqToolKit {

ICustomAds* NetworkAdapters::Make(SupportedAdvertisers network, engine::GameObject& object) {
    switch (network) {
        case SupportedAdvertisers::AppLovin: return MakeAppLovinAdapter(object);
        case SupportedAdvertisers::Admob: break;
    }
    // Admob ends here as well, so callers must be ready for null.
    return nullptr;
}

void NetworkAdapters::Use() { Advertisements::SetAdapterFactory(&NetworkAdapters::Make); }

}  // namespace NqToolKit
