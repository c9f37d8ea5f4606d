/*
 * Turns a default of any of its types into the text that is kept for it.
 */
#include "platform/firebase/RemoteConfigInfo.h"

#include <charconv>

namespace platform {

std::string RemoteDefaultText(const RemoteDefault& value) {
    struct Text {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            char buffer[32];
            // Writes the shortest text that reads back as the same double, whatever the locale. It
            // adds no terminator, so the end comes from result.ptr.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return std::string(buffer, result.ptr);
        }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Text{}, value);
}

}  // namespace platform
