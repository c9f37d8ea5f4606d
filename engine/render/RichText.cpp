/*
 * Recognises tags by their form alone, without a list of known names. Strip walks the text, jumps
 * to where TagEnd says a tag ends and copies everything else, so "a<b>c" gives "ac" and "1 < 2"
 * stays whole.
 */
#include "engine/render/RichText.h"

#include <cctype>

namespace engine {

namespace {

// After an optional slash the name must start with a letter and run to the end, a '=' or a space:
// "color=#FF0" passes, "3" and "b<i" do not.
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

std::size_t RichText::TagEnd(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos || !IsTag(text.substr(at + 1, close - at - 1))) return 0;
    return close + 1;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t end = TagEnd(text, i)) {
            i = end;
            continue;
        }
        plain.push_back(text[i++]);
    }
    return plain;
}

}  // namespace engine
