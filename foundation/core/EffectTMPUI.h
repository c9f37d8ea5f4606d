#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "foundation/core/AlphaGroup.h"
#include "foundation/core/TextView.h"

// A UI text that floats up over a transform, fades and goes back to its pool.
class EffectTMPUI : public engine::Component {
public:
    engine::WeakRef<TextView> content;
    engine::WeakRef<AlphaGroup> canvasGroup;

    engine::Transform& _transform() const { return GetTransform(); }

    void Play(engine::Transform& origin, const std::string& str);
};
