#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/CanvasScaler.h"

// Fits the canvas to the screen's shape: tablets match the height, phones the width.
class QCanvasScaler : public engine::Component {
public:
    void OnCreate() override;
    void Start() override;

private:
    engine::WeakRef<engine::CanvasScaler> _canvasScaler;
};
