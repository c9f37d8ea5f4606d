/*
 * Raises token and message events for subscribers after a given number of frames.
 */
#include "platform/firebase/SimulatedFirebaseMessaging.h"

namespace platform {

void SimulatedFirebaseMessaging::IssueToken(std::string token, int afterFrames) {
    // The callback owns the token, since the parameter is gone when the event is raised.
    deferred_.AfterFrames(afterFrames, [this, token = std::move(token)] { tokenReceived_.Invoke(token); });
}

void SimulatedFirebaseMessaging::DeliverMessage(FirebaseMessage message, int afterFrames) {
    deferred_.AfterFrames(afterFrames, [this, message = std::move(message)] { messageReceived_.Invoke(message); });
}

}  // namespace platform
