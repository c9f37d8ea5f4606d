#pragma once

#include <istream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON that comes from outside the program (files, stored texts, served values). A document
// nested deeper than MAX_DEPTH is refused like malformed text: printing or walking a value recurses
// once per level, so an unbounded one would overflow the stack.
class BoundedJson {
public:
    static constexpr int MAX_DEPTH = 64;

    // The value, or a discarded value with the reason in `error` (when given); a stream that fails
    // to read is reported the same way.
    static nlohmann::json Parse(std::string_view text, std::string* error = nullptr);
    static nlohmann::json Parse(std::istream& in, std::string* error = nullptr);
    static nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
