#pragma once

#include <string>

namespace engine {

// Text typed into fields arrives as UTF-8; filters look at whole characters.
class Utf8 {
public:
    // The characters of the text; a malformed byte reads as U+FFFD.
    static std::u32string Decode(const std::string& text);
    static std::string Encode(const std::u32string& text);
    static std::string Encode(char32_t character);
};

}  // namespace engine
