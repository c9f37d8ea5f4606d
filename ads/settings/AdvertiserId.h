#pragma once

#include <string>

namespace NqToolKit {

class JsonFields;

// One id of a network: its app id or an ad-unit id.
class AdvertiserId {
public:
    // An id that the network does not need.
    AdvertiserId() = default;
    explicit AdvertiserId(std::string displayName) : displayName(std::move(displayName)), notRequired(false) {}

    static AdvertiserId FromJson(const JsonFields& fields);

    std::string id;
    std::string displayName;
    bool notRequired = true;
};

}  // namespace NqToolKit
