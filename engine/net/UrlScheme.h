#pragma once

#include <string>
#include <string_view>

namespace engine {

// The scheme of an absolute URL in lower case ("https" of "HTTPS://a.b/"), or "" when it has none.
std::string UrlScheme(std::string_view url);

}  // namespace engine
