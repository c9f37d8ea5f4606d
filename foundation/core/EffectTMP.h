#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Label.h"

// A text that floats up over a transform, fades and goes back to its pool.
class EffectTMP : public engine::Component {
public:
    engine::WeakRef<engine::Label> content;
    engine::Color color;

    engine::Transform& Transform() const { return GetTransform(); }

    void Play(engine::Transform& origin, const std::string& str);
    // Keeps its local z in front of what it floats over.
    void Update() override;

private:
    engine::Vector3 _localPosition;
};
