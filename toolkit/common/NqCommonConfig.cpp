/*
 * Holds the connection watch's static configuration: Reset restores the defaults, and
 * LoadProbePages can replace the list of probe addresses from a resource. The list is swapped only
 * when at least one usable address was found, so a missing or bad resource leaves the previous
 * list in place.
 */
#include "toolkit/common/NqCommonConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/service/PersistentState.h"

namespace NqToolKit {

// Leaves both checks switched off and one default address in the list, so nothing is probed until
// settings are published.
void NqCommonConfig::Reset() {
    MinIntervalCheckInternetConnection = 5;
    DomainsCheckInternet = {DEFAULT_PROBE_ADDRESS};
    EnableNetworkReachable = false;
    EnableInternetConnection = false;
    IntervalCheckInternetConnection = 0;
}

}  // namespace NqToolKit

namespace NqToolKit {

namespace {

// Only a page on the web says the internet is there: a local file (file://) or another scheme would
// make the probe succeed offline.
bool IsWebPage(std::string_view address) {
    // Ignores the case of the address, but the scheme passed in must be lower case. The size test
    // rejects a bare scheme with nothing after it and keeps std::equal from reading past the end.
    const auto startsWith = [address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

void NqCommonConfig::LoadProbePages() {
    // The resource is optional, so its absence is not logged.
    if (!engine::Resources::Exists(RESOURCE_PATH)) return;
    const auto asset = engine::Resources::Load(RESOURCE_PATH);
    if (!asset) return;
    const auto pages = asset->find("DomainsCheckInternet");
    std::vector<std::string> addresses;
    if (pages != asset->end() && pages->is_array()) {
        for (const auto& page : *pages) {
            // Entries that are empty or not strings are dropped silently, while a wrong scheme is
            // logged. A list of an empty string, a number and an ftp address gives one such error,
            // and then the one below for having no page.
            if (!page.is_string() || page.get<std::string>().empty()) continue;
            const std::string address = page.get<std::string>();
            if (IsWebPage(address)) {
                addresses.push_back(address);
            } else {
                engine::Log::Error(std::string("[NqCommonConfig] ") + RESOURCE_PATH +
                                   " names a probe page that is not http or https, skipped: " + address);
            }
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

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("NqCommonConfig", [] { NqToolKit::NqCommonConfig::Reset(); });
}  // namespace
