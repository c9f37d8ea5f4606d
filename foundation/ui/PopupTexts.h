#pragma once

#include <optional>
#include <string>

namespace engine {
class Label;
}  // namespace engine

// The message and title of a simple popup.
class PopupTexts {
public:
    // An empty or absent title keeps the title label's own text; a missing label is skipped.
    static void Set(engine::Label* descText, engine::Label* titleText, const std::string& msg,
                    const std::optional<std::string>& title);
};
