#include "foundation/core/EffectTMPUI.h"

#include "engine/random/Random.h"
#include "foundation/core/EffectTween.h"
#include "foundation/core/ObjectPoolBase.h"

void EffectTMPUI::Play(engine::Transform& origin, const std::string& str) {
    if (content) content->SetText(str);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition(
        {engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(-80.0f, 80.0f), 0.0f});
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    GetGameObject().SetActive(true);

    const engine::WeakRef<AlphaGroup> group = canvasGroup;
    StartRoutine(EffectTween::FadeOut(0.2f, 0.8f, 1.0f, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    }));
    StartRoutine(EffectTween::MoveLocalY(GetTransform(), 300.0f, 1.0f,
                                         [this] { ObjectPoolBase<EffectTMPUI>::ReturnToPool(this); }));
}
