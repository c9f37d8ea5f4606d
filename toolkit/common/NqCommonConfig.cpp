#include "toolkit/common/NqCommonConfig.h"

namespace NqToolKit {

void NqCommonConfig::Reset() {
    MinIntervalCheckInternetConnection = 5;
    DomainsCheckInternet = {DEFAULT_PROBE_ADDRESS};
    EnableNetworkReachable = false;
    EnableInternetConnection = false;
    IntervalCheckInternetConnection = 0;
}

}  // namespace NqToolKit
