#pragma once

#include <string>

namespace NqToolKit {

// A custom remote key: its default until values are read, then the value read from the service.
struct CustomRemoteConfig {
    std::string key;
    std::string value;
};

}  // namespace NqToolKit
