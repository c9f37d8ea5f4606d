#include "foundation/core/EffectTMP.h"

#include "engine/random/Random.h"
#include "foundation/core/EffectTween.h"
#include "foundation/core/ObjectPoolBase.h"

void EffectTMP::Play(engine::Transform& origin, const std::string& str) {
    if (content) content->SetText("<size=6>" + str);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition({engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f});
    if (content) content->SetColor(color);
    GetGameObject().SetActive(true);

    const engine::WeakRef<TextView> label = content;
    StartRoutine(EffectTween::FadeOut(0.1f, 0.9f, color.a, [label](float alpha) {
        if (label) label->SetAlpha(alpha);
    }));
    StartRoutine(EffectTween::MoveLocalY(GetTransform(), 2.0f, 1.0f,
                                         [this] { ObjectPoolBase<EffectTMP>::ReturnToPool(this); }));
}

void EffectTMP::Update() {
    _localPosition = GetTransform().LocalPosition();
    _localPosition.z = -0.2f;
    GetTransform().SetLocalPosition(_localPosition);
}
