/*
 * Decides whether the internet is reachable by racing one request per probe page: the first good
 * answer means it works, and only the failure of every probe means it does not. Each check has a
 * number that its probes carry, so a late answer from an earlier check is ignored. The component
 * is found through a weak reference and created on demand.
 */
#include "toolkit/common/ConnectionManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "toolkit/common/NqCommonConfig.h"
#include "engine/service/PersistentState.h"

namespace NqToolKit {

engine::WeakRef<ConnectionManager>& ConnectionManager::Registered() {
    static engine::WeakRef<ConnectionManager> registered;
    return registered;
}

ConnectionManager& ConnectionManager::Instance() {
    auto& registered = Registered();
    engine::Engine& engine = engine::Engine::Current();
    // The weak reference may have emptied, or may point into a different engine; either way a new
    // component is made for the current one.
    if (!registered || &registered->GetEngine() != &engine) {
        engine::GameObject& object = engine.CreateObject("ConnectionManager");
        engine.DontDestroyOnLoad(object);
        registered = &object.AddComponent<ConnectionManager>();
    }
    return *registered;
}

void ConnectionManager::Reset() { Registered().Reset(); }

void ConnectionManager::CheckConnection(Completion completeMethod) {
    EndProbes();
    // EndProbes has already raised the number: from 4 it goes to 5 there and to 6 here, so answers
    // carrying 4 no longer match.
    const int check = ++check_;
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
        availableServers = 0;
        completeMethod(ConnectionResult::NetworkCardDisabled);
        return;
    }
    const std::vector<std::string> addresses = NqCommonConfig::DomainsCheckInternet;
    availableServers = static_cast<int>(addresses.size());
    for (const std::string& url : addresses) TestURL(url, check, completeMethod);
}

void ConnectionManager::TestURL(const std::string& url, int check, Completion completeMethod) {
    engine::WeakRef<ConnectionManager> self(this);
    // The probe has no time-out of its own: one that never answers leaves the result as it was.
    const engine::WebRequestId id =
        engine::WebRequest::Get(url, 0, [self, check, completeMethod](const engine::WebResponse& response) {
            ConnectionManager* manager = self.Get();
            if (manager == nullptr || check != manager->check_) return;
            if (response.ok && response.error.empty()) {
                // Must come before the callback, which may start a new check whose probes would
                // otherwise be cancelled here. The raised number also silences the other probes,
                // so success is reported once.
                manager->EndProbes();
                completeMethod(ConnectionResult::Working);
            } else {
                manager->ConnectionFailed(completeMethod);
            }
        });
    probes_.push_back(id);
}

void ConnectionManager::ConnectionFailed(const Completion& completeMethod) {
    --availableServers;
    // With three pages the count goes 3, 2, 1, 0, and only the last failure reports.
    if (availableServers == 0) completeMethod(ConnectionResult::CannotReachInternet);
}

void ConnectionManager::EndProbes() {
    for (const engine::WebRequestId id : probes_) engine::WebRequest::Cancel(id);
    probes_.clear();
    ++check_;
}

void ConnectionManager::OnDestroy() { EndProbes(); }

}  // namespace NqToolKit

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("ConnectionManager", [] { NqToolKit::ConnectionManager::Reset(); });
}  // namespace
