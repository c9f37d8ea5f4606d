#pragma once

#include "platform/core/Deferred.h"
#include "platform/firebase/IFirebaseMessaging.h"

namespace platform {

// Raises a token or a message when the driver sends one, on a later frame.
class SimulatedFirebaseMessaging : public IFirebaseMessaging {
public:
    engine::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    engine::Event<const FirebaseMessage&>& MessageReceived() override { return messageReceived_; }

    // Driver.
    void IssueToken(std::string token, int afterFrames = 1);
    void DeliverMessage(FirebaseMessage message, int afterFrames = 1);

private:
    engine::Event<const std::string&> tokenReceived_;
    engine::Event<const FirebaseMessage&> messageReceived_;
    Deferred deferred_;
};

}  // namespace platform
