#pragma once

#include <string>
#include <string_view>

namespace engine {

// Log lines for a terminal: their rich-text markup ("<color=yellow>", "<b>") as terminal colours
// and styles, or taken out for a file or a pipe.
class TerminalText {
public:
    static std::string Coloured(std::string_view text);
    static std::string Plain(std::string_view text);
};

}  // namespace engine
