/*
 * Extracts a URL's scheme by checking the characters before its first colon.
 */
#include "engine/net/UrlScheme.h"

#include <cctype>

namespace engine {

std::string UrlScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // Digits and signs may not come first: "1a:b" gives "", as does "a/b:c" because of its
        // slash.
        const bool allowed = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

}  // namespace engine
