#pragma once

#include "engine/core/Component.h"

// Smaller dolls on tablets.
class DollZoom : public engine::Component {
public:
    static constexpr float TabletScale = 0.7f;

    void OnCreate() override;
};
