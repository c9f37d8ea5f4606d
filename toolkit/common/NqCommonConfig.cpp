#include "toolkit/common/NqCommonConfig.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace NqToolKit {

void NqCommonConfig::Reset() {
    MinIntervalCheckInternetConnection = 5;
    DomainsCheckInternet = {DEFAULT_PROBE_ADDRESS};
    EnableNetworkReachable = false;
    EnableInternetConnection = false;
    IntervalCheckInternetConnection = 0;
}

}  // namespace NqToolKit

namespace NqToolKit {

void NqCommonConfig::LoadProbePages() {
    if (!engine::Resources::Exists(RESOURCE_PATH)) return;
    const auto asset = engine::Resources::Load(RESOURCE_PATH);
    if (!asset) return;
    const auto pages = asset->find("DomainsCheckInternet");
    std::vector<std::string> addresses;
    if (pages != asset->end() && pages->is_array()) {
        for (const auto& page : *pages) {
            if (page.is_string() && !page.get<std::string>().empty()) addresses.push_back(page.get<std::string>());
        }
    }
    if (addresses.empty()) {
        engine::Log::Error(std::string("[NqCommonConfig] ") + RESOURCE_PATH +
                           " names no probe page; the default one is used");
        return;
    }
    DomainsCheckInternet = std::move(addresses);
}

}  // namespace NqToolKit
