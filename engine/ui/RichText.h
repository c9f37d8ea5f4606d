#pragma once

#include <string>

namespace engine {

// Rich text as labels keep it ("<color=red>hi</color> <sprite name=coin>").
class RichText {
public:
    // The text without its tags; text that only looks like a tag (a lone '<') stays.
    static std::string StripTags(const std::string& text);
};

}  // namespace engine
