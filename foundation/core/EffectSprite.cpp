/*
 * Shows a sprite at a random spot near a transform, fades it and hands it back to the pool after
 * its rise. Play raises a flag that lets Update pin the local z each frame, and the end of the
 * rise lowers it.
 */
#include "foundation/core/EffectSprite.h"

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/ObjectPoolBase.h"

namespace {

void FadeOut(engine::SpriteRenderer& sprite, float delay, float duration) {
    engine::SpriteRenderer* faded = &sprite;
    engine::Tweens::To(
        sprite, [faded] { return faded->GetColor().a; },
        [faded](float alpha) { faded->SetColor(faded->GetColor().WithAlpha(alpha)); }, 0.0f, duration)
        ->SetDelay(delay);
}

}  // namespace

void EffectSprite::Play(engine::Transform& origin, const Sprite& str) {
    if (renderer) renderer->SetSprite(str.name);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition({engine::Random::Range(-5.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f});

    _isPlaying = true;
    if (engine::SpriteRenderer* sprite = renderer.Get()) {
        // A reused sprite still has the alpha of 0 its last fade left, so it is made opaque before
        // the new fade.
        sprite->SetColor(sprite->GetColor().WithAlpha(1.0f));
        FadeOut(*sprite, 0.1f, 1.0f);
    }
    // Held weakly, as the effect may be destroyed before the callback runs.
    const engine::WeakRef<EffectSprite> self(this);
    ObjectPoolBase<EffectSprite>::ReturnAfterRise(*this, 2.0f, 1.3f, [self] {
        if (self) self->_isPlaying = false;
    });
}

void EffectSprite::Update() {
    if (!_isPlaying) return;
    _localPosition = GetTransform().LocalPosition();
    _localPosition.z = -0.2f;
    GetTransform().SetLocalPosition(_localPosition);
}
