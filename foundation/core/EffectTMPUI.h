#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

// A UI text that floats up over a transform, fades and goes back to its pool.
class EffectTMPUI : public engine::Component {
public:
    engine::WeakRef<engine::Label> content;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;

    engine::Transform& _transform() const { return GetTransform(); }

    void Play(engine::Transform& origin, const std::string& str);
};
