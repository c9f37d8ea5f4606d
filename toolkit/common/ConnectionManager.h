#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/net/IWebClient.h"
#include "toolkit/common/ConnectionResult.h"

namespace NqToolKit {

// The connection probe: the device's reachability, then a plain GET of every probe page.
class ConnectionManager : public engine::Component {
public:
    using Completion = std::function<void(ConnectionResult)>;

    // On first use creates the persistent object "ConnectionManager" with this component.
    static ConnectionManager& Instance();
    static void Reset();

    // Without network answers NetworkCardDisabled at once; otherwise probes every page of
    // NqCommonConfig::DomainsCheckInternet. A new check drops the probes of the one before.
    void CheckConnection(Completion completeMethod);
    // Probes still pending in the current check.
    int AvailableServers() const { return availableServers; }

    void OnDestroy() override;

private:
    void TestURL(const std::string& url, int check, Completion completeMethod);
    void ConnectionFailed(const Completion& completeMethod);
    void EndProbes();

    static engine::WeakRef<ConnectionManager>& Registered();

    int availableServers = 0;
    int check_ = 0;
    std::vector<engine::WebRequestId> probes_;
};

}  // namespace NqToolKit
