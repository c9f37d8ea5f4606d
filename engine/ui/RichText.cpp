/*
 * Copies text in one left-to-right scan, leaving out complete tags.
 */
#include "engine/ui/RichText.h"

namespace engine {

std::string RichText::StripTags(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // A tag needs something between its brackets and no second '<' before the '>':
            // "a<b<i>c" becomes "a<bc", and "<>" stays.
            if (close != std::string::npos && close > i + 1 && (nextOpen == std::string::npos || nextOpen > close)) {
                i = close + 1;
                continue;
            }
        }
        plain.push_back(text[i++]);
    }
    return plain;
}

}  // namespace engine
