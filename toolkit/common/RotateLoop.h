#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace NqToolKit {

// The loading popup's spinner: turns its rectangle about Z on game time.
class RotateLoop : public engine::Component {
public:
    void OnCreate() override;
    void Update() override;

    // Its own rectangle; none on a plain transform, and then it stands still.
    engine::RectTransform* rectComponent = nullptr;
    // Degrees per second; negative turns clockwise.
    float rotateSpeed = -200;
};

}  // namespace NqToolKit
