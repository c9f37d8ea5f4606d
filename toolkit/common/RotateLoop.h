#pragma once

#include "engine/core/Component.h"

namespace NqToolKit {

// The loading popup's spinner: turns its rectangle about Z on game time.
class RotateLoop : public engine::Component {
public:
    void Update() override;

    // Degrees per second; negative turns clockwise.
    float rotateSpeed = -200;
};

}  // namespace NqToolKit
