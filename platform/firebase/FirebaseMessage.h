#pragma once

#include <map>
#include <string>

namespace platform {

// One push message as the messaging service hands it over.
struct FirebaseMessage {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
};

}  // namespace platform
