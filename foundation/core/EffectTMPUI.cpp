/*
 * Shows a UI text at a random offset from its parent, fades the whole canvas group from 0.2 s to 1
 * s and returns the effect to its pool after the rise.
 */
#include "foundation/core/EffectTMPUI.h"

#include "engine/random/Random.h"
#include "engine/tween/UiTweens.h"
#include "foundation/core/ObjectPoolBase.h"

void EffectTMPUI::Play(engine::Transform& origin, const std::string& str) {
    if (content) content->SetText(str);
    GetTransform().SetParent(&origin, true);
    GetTransform().SetLocalPosition(
        {engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(-80.0f, 80.0f), 0.0f});
    // Undoes the last play's fade before the effect is shown again.
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    GetGameObject().SetActive(true);

    if (canvasGroup) engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.8f)->SetDelay(0.2f);
    ObjectPoolBase<EffectTMPUI>::ReturnAfterRise(*this, 300.0f, 1.0f);
}
