#pragma once

#include <string>

namespace platform {

// What the ad network says about the response that served (or failed) a request.
struct ResponseInfo {
    std::string responseId;
    // The mediation source of the loaded ad; empty when none loaded.
    std::string adSourceName;

    std::string ToString() const {
        return "{ \"Response ID\": \"" + responseId + "\", \"Ad Source Name\": \"" + adSourceName + "\" }";
    }
};

}  // namespace platform
