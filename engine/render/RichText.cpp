#include "engine/render/RichText.h"

#include <cctype>

namespace engine {

namespace {

bool IsTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    if (inner.empty() || !std::isalpha(static_cast<unsigned char>(inner.front()))) return false;
    for (const char c : inner) {
        if (c == '<') return false;
    }
    std::size_t nameEnd = 0;
    while (nameEnd < inner.size() && (std::isalnum(static_cast<unsigned char>(inner[nameEnd])) || inner[nameEnd] == '-'))
        ++nameEnd;
    return nameEnd == inner.size() || inner[nameEnd] == '=' || inner[nameEnd] == ' ';
}

}  // namespace

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        plain.push_back(text[i++]);
    }
    return plain;
}

}  // namespace engine
