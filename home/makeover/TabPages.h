#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SelfCare {

// The page switch both tab rows share: every page hidden and unfocused, then the chosen one shown
// and focused; nothing when it is already the current page.
class TabPages {
public:
    struct Look {
        engine::Button* selectBtn;
        engine::Image* background;
        engine::GameObject* page;
        std::string buttonFocus, buttonUnfocus, backgroundFocus, backgroundUnfocus;
    };

    // False when the chosen page is already the current one.
    static bool Switch(const std::vector<Look>& tabs, std::size_t chosen, const engine::GameObject* currentPage,
                       bool setNativeSize);

private:
    static void Paint(const Look& tab, bool focused, bool setNativeSize);
};

}  // namespace SelfCare
