/*
 * Builds three effect pools under one canvas and gives each a factory for its effect objects.
 * MakePool returns a pool on a switched-off object, Build then sets its objectPrefab, and the last
 * step switches all three on. The pools hold the canvas as their parent, so it must outlive them.
 */
#include "home/screen/HomeEffectPools.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EffectTMPUIPool.h"
#include "foundation/core/FxBodyPrefab.h"
#include "foundation/core/FxSkincarePrefab.h"
#include "foundation/core/SkinCareFxPool.h"
#include "foundation/core/UpgradeBodyFxPool.h"
#include "home/screen/HomeLook.h"

namespace {

// The object is switched off before the pool is added, so no pool is active with its parent unset.
// The caller must still set objectPrefab and activate the object.
template <typename Pool>
Pool& MakePool(const char* name, engine::Transform& canvas) {
    engine::GameObject& object = canvas.GetEngine().CreateObject(name);
    object.SetActive(false);
    auto& pool = object.AddComponent<Pool>();
    pool.dontDestroyOnLoad = false;
    pool.parent = &canvas;
    return pool;
}

// The particle system, the effect and its UIParticle share one object, so the pointer stored in
// the effect lives as long as the effect's own object.
template <typename Effect>
Effect& Particle(engine::Transform& parent, const char* name) {
    engine::RectTransform& rect = Widgets::Rect(name, parent, {{0, 0}, {300, 300}});
    rect.GetGameObject().AddComponent<engine::ParticleSystem>();
    auto& effect = rect.GetGameObject().AddComponent<Effect>();
    effect.uiParticle = &rect.GetGameObject().AddComponent<engine::UIParticle>();
    return effect;
}

}  // namespace

void HomeEffectPools::Build(engine::Transform& canvas) {
    auto& texts = MakePool<EffectTMPUIPool>("EffectTMPUIPool", canvas);
    // The factory captures nothing and takes its parent as an argument, so it can safely outlast
    // Build.
    texts.objectPrefab = [](engine::Transform& parent) -> EffectTMPUI& {
        engine::Label& label = Widgets::Text("FloatingText", parent, {{0, 0}, {500, 80}}, "", 44, HomeLook::Play);
        auto& effect = label.GetGameObject().AddComponent<EffectTMPUI>();
        effect.content = &label;
        effect.canvasGroup = &label.GetGameObject().AddComponent<engine::CanvasGroup>();
        return effect;
    };
    auto& body = MakePool<UpgradeBodyFxPool>("UpgradeBodyFxPool", canvas);
    body.objectPrefab = [](engine::Transform& parent) -> FxBodyPrefab& { return Particle<FxBodyPrefab>(parent, "FxBody"); };
    auto& face = MakePool<SkinCareFxPool>("SkinCareFxPool", canvas);
    face.objectPrefab = [](engine::Transform& parent) -> FxSkincarePrefab& {
        return Particle<FxSkincarePrefab>(parent, "FxSkinCare");
    };
    // Activation comes last because a pool that woke earlier could find its factory unset.
    for (engine::GameObject* pool : {&texts.GetGameObject(), &body.GetGameObject(), &face.GetGameObject()}) pool->SetActive(true);
}
