/*
 * Keeps one process-wide client and passes requests and cancellations to it. An installed client
 * takes precedence; otherwise Client builds a WebClient on first need and binds it to the current
 * engine. Changing the network or the engine leads to a new one at the next call, so a reference
 * from Client should not be kept.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Engine.h"
#include "engine/net/EnginePoster.h"
#include "engine/net/WebClient.h"
#include "engine/service/PersistentState.h"

namespace engine {

WebRequest::Slot& WebRequest::TheSlot() {
    static Slot slot;
    return slot;
}

void WebRequest::Use(std::unique_ptr<IWebClient> client) {
    Slot& slot = TheSlot();
    slot.installed = client != nullptr;
    slot.client = std::move(client);
    slot.boundTo = nullptr;
}

void WebRequest::UseNetwork(WebNetwork network) {
    Slot& slot = TheSlot();
    slot.network = network;
    // The engine's own client got its network when it was built, so it is dropped and the next use
    // builds another; an installed one stays.
    if (!slot.installed) slot.client.reset();
}

IWebClient& WebRequest::Client() {
    Slot& slot = TheSlot();
    if (slot.installed) return *slot.client;
    Engine& current = Engine::Current();
    if (!slot.client || slot.boundTo != &current) {
        slot.client.reset();
        slot.client = std::make_unique<WebClient>(PostTo(current), current.Outside(), slot.network);
        slot.boundTo = &current;
    }
    return *slot.client;
}

WebRequestId WebRequest::Get(const std::string& url, double timeoutSeconds, WebCallback callback) {
    return Client().Get(url, timeoutSeconds, std::move(callback));
}

void WebRequest::Cancel(WebRequestId id) { Client().Cancel(id); }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("WebRequest", [] {
    engine::WebRequest::Use(nullptr);
    engine::WebRequest::UseNetwork(engine::WebNetwork::Real);
});
}  // namespace
