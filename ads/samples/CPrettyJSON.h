#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace NqToolKit {

// Indents compact JSON for reading: a line break after every opening bracket and comma and before
// every closing bracket, one blank after a colon, nothing changed inside strings.
class CPrettyJSON {
public:
    static constexpr const char* INDENT_STRING = "    ";
    // Deeper nesting is laid out at this depth, so hostile input cannot blow the text up.
    static constexpr int MAX_INDENT_LEVELS = 64;
    // A text whose layout would grow past this comes back as it is (deep nesting multiplies it).
    static constexpr std::size_t MAX_OUTPUT_LENGTH = 64 * 1024 * 1024;

    static std::string FormatJson(std::string_view str);
};

}  // namespace NqToolKit
