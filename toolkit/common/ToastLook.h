#pragma once

#include <string>

namespace NqToolKit {

// What the no-video toast shows at one moment: its text, the background's and the label's opacity
// and the background's height.
struct ToastLook {
    std::string text;
    float backgroundAlpha = 0;
    float labelAlpha = 0;
    float backgroundY = 0;
};

}  // namespace NqToolKit
