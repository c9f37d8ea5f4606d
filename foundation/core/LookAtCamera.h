#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

// Holds the main camera for the object that faces it.
class LookAtCamera : public engine::Component {
public:
    engine::WeakRef<engine::Camera> mainCamera;

    // Takes the main camera; an error when the scene has none.
    void Start() override;
};
