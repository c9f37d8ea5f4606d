#pragma once

#include <string>

namespace NqToolKit {

// Reads of the toolkit's stored values: a value stored with another type than the key's reads
// as the default with a warning and stays as it is.
class StoredPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
};

}  // namespace NqToolKit
