#pragma once

#include <memory>
#include <string>

#include "engine/net/IWebClient.h"
#include "engine/net/WebNetwork.h"

namespace engine {

class Engine;

// The engine's web requests. With no client installed, the first use makes a real WebClient that
// answers on the current engine's frames (made again when another engine has become current).
class WebRequest {
public:
    static WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback);
    static void Cancel(WebRequestId id);

    // Installs a client (tests install a ScriptedWebClient); none goes back to the engine's own.
    static void Use(std::unique_ptr<IWebClient> client);
    // The network the engine's own client sends http and https to (the real one unless told).
    static void UseNetwork(WebNetwork network);
    static WebNetwork Network() { return TheSlot().network; }
    static IWebClient& Client();

private:
    struct Slot {
        std::unique_ptr<IWebClient> client;
        Engine* boundTo = nullptr;
        bool installed = false;
        WebNetwork network = WebNetwork::Real;
    };
    static Slot& TheSlot();
};

}  // namespace engine
