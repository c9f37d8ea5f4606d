#pragma once

#include "toolkit/common/ToastLook.h"

namespace NqToolKit {

// Draws the toast; the canvas's widgets implement it.
class IToastView {
public:
    virtual ~IToastView() = default;
    virtual void Show(const ToastLook& look) = 0;
};

}  // namespace NqToolKit
