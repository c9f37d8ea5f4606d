#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteRenderer.h"
#include "foundation/core/Sprite.h"

// A sprite that floats up over a transform, fades and goes back to its pool.
class EffectSprite : public engine::Component {
public:
    engine::WeakRef<engine::SpriteRenderer> renderer;

    engine::Transform& Transform() const { return GetTransform(); }

    void Play(engine::Transform& origin, const Sprite& str);
    // While playing the sprite keeps its local z in front of what it floats over.
    void Update() override;

private:
    bool _isPlaying = false;
    engine::Vector3 _localPosition;
};
