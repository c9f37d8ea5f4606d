#pragma once

#include <string>

namespace NqToolKit {

// A stored once-only flag (int 1 when set, never cleared).
class FirstTimeFlag {
public:
    // True when the flag under the key is not yet set; sets it.
    static bool Take(const std::string& key);
    static bool IsSet(const std::string& key);
    static void Set(const std::string& key);
};

}  // namespace NqToolKit
