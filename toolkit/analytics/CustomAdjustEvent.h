#pragma once

#include <string>

namespace NqToolKit {

// Maps an analytics event name to its attribution event token.
struct CustomAdjustEvent {
    CustomAdjustEvent(std::string eventName, std::string androidToken, std::string iosToken)
        : eventName(std::move(eventName)), androidToken(std::move(androidToken)), iosToken(std::move(iosToken)) {}

    std::string eventName;
    std::string androidToken;
    std::string iosToken;
};

}  // namespace NqToolKit
