#pragma once

#include <memory>
#include <string>

#include "engine/net/IWebClient.h"

namespace engine {

class Engine;

// The engine's web requests. With no client installed, the first use makes a real WebClient that
// answers on the current engine's frames (made again when another engine has become current).
class WebRequest {
public:
    static WebRequestId Get(const std::string& url, double timeoutSeconds, WebCallback callback);
    static void Cancel(WebRequestId id);

    // Installs a client (tests install a ScriptedWebClient); none goes back to the real one.
    static void Use(std::unique_ptr<IWebClient> client);
    static IWebClient& Client();

private:
    struct Slot {
        std::unique_ptr<IWebClient> client;
        Engine* boundTo = nullptr;
        bool installed = false;
    };
    static Slot& TheSlot();
};

}  // namespace engine
