/*
 * Shows a text at a random spot near a transform, fades it after 0.1 s and returns it to the pool
 * after its rise, while Update holds its local z at -0.2.
 */
#include "foundation/core/EffectTMP.h"

#include "engine/random/Random.h"
#include "engine/tween/UiTweens.h"
#include "foundation/core/ObjectPoolBase.h"

void EffectTMP::Play(engine::Transform& origin, const std::string& str) {
    if (content) content->SetText("<size=6>" + str);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition({engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f});
    // Brings back the full colour, alpha included, that the last play's fade took away.
    if (content) content->SetColor(color);
    GetGameObject().SetActive(true);

    if (content) engine::UiTweens::Fade(*content, 0.0f, 0.9f)->SetDelay(0.1f);
    ObjectPoolBase<EffectTMP>::ReturnAfterRise(*this, 2.0f, 1.0f);
}

void EffectTMP::Update() {
    _localPosition = GetTransform().LocalPosition();
    _localPosition.z = -0.2f;
    GetTransform().SetLocalPosition(_localPosition);
}
