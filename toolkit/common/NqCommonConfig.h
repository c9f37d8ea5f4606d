#pragma once

#include <string>
#include <vector>

namespace NqToolKit {

// The connection watch: probe pages and intervals. The last three come from the common settings and
// then from the remote configuration.
class NqCommonConfig {
public:
    // An always-available public page, over an encrypted connection.
    static constexpr const char* DEFAULT_PROBE_ADDRESS = "https://www.example.com/";

    static inline float MinIntervalCheckInternetConnection = 5;
    static inline std::vector<std::string> DomainsCheckInternet{DEFAULT_PROBE_ADDRESS};
    static inline bool EnableNetworkReachable = false;
    static inline bool EnableInternetConnection = false;
    static inline int IntervalCheckInternetConnection = 0;

    // The optional asset that sets the probe pages ({"DomainsCheckInternet": ["https://..."]}).
    static constexpr const char* RESOURCE_PATH = "ConnectionConfigData";

    // Back to the start values (a new run, or a test).
    static void Reset();
    // Takes the probe pages from the asset when there is one; a bad asset keeps the defaults.
    static void LoadProbePages();
};

}  // namespace NqToolKit
