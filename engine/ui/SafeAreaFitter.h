#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

// Keeps its rect transform on the screen's safe area; meant for a child of a root canvas.
class SafeAreaFitter : public Component {
public:
    void OnCreate() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    Rect appliedArea_{-1, -1, -1, -1};
    Rect appliedScreen_{-1, -1, -1, -1};
};

}  // namespace engine
