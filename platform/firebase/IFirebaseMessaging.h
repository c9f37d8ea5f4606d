#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/firebase/FirebaseMessage.h"

namespace platform {

// Cloud messaging: the registration token and incoming messages, raised on the main thread.
class IFirebaseMessaging {
public:
    virtual ~IFirebaseMessaging() = default;
    virtual engine::Event<const std::string&>& TokenReceived() = 0;
    virtual engine::Event<const FirebaseMessage&>& MessageReceived() = 0;
};

}  // namespace platform
