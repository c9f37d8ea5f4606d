#pragma once

#include <string>
#include <string_view>

namespace engine {

// Rich-text markup of labels: "<color=#FF0>", "</b>", "<sprite name=coin>" and the like.
class RichText {
public:
    // The text without its tags; a '<' that does not open a tag stays.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
