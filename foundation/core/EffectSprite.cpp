#include "foundation/core/EffectSprite.h"

#include "engine/random/Random.h"
#include "foundation/core/EffectTween.h"
#include "foundation/core/ObjectPoolBase.h"

void EffectSprite::Play(engine::Transform& origin, const Sprite& str) {
    if (renderer) renderer->SetSprite(str);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition({engine::Random::Range(-5.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f});

    _isPlaying = true;
    if (renderer) renderer->SetAlpha(1.0f);
    const engine::WeakRef<SpriteView> view = renderer;
    StartRoutine(EffectTween::FadeOut(0.1f, 1.0f, 1.0f, [view](float alpha) {
        if (view) view->SetAlpha(alpha);
    }));
    StartRoutine(EffectTween::MoveLocalY(GetTransform(), 2.0f, 1.3f, [this] {
        _isPlaying = false;
        ObjectPoolBase<EffectSprite>::ReturnToPool(this);
    }));
}

void EffectSprite::Update() {
    if (!_isPlaying) return;
    _localPosition = GetTransform().LocalPosition();
    _localPosition.z = -0.2f;
    GetTransform().SetLocalPosition(_localPosition);
}
