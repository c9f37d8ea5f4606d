#pragma once

#include <string>
#include <string_view>

namespace engine {

// Rich-text markup of labels: "<color=#FF0>", "</b>", "<sprite name=coin>" and the like.
class RichText {
public:
    // The text without its tags; a '<' that does not open a tag stays.
    static std::string Strip(std::string_view text);
    // Where the tag that opens at text[at] ends (one past its '>'), or 0 when no tag opens there.
    static std::size_t TagEnd(std::string_view text, std::size_t at);
};

}  // namespace engine
