#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture's name as words a person reads: the last part of its path, split at case changes, digits
// and separators ("Icons/Top/Top01" is "Top 01", "LoadingIconOff" is "Loading Icon Off").
class PictureWords {
public:
    static std::vector<std::string> Of(std::string_view pictureName);
};

}  // namespace engine
