/*
 * Assembles the makeover's doll and the objects that move and decorate it. Make builds a bare
 * idling doll under a given parent and is also used for dolls outside this stage. Build creates
 * the controller object first, then the anchors, doll, scale adjuster, zoomer and effects, and
 * wires the controller last, once the pieces it points to exist. The returned pointers do not own
 * anything.
 */
#include "home/makeover/MakeoverDoll.h"

#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "home/makeover/DollEffectUI.h"
#include "home/makeover/DollScaleAdjuster.h"
#include "home/makeover/DollZoomers.h"
#include "home/makeover/MakeoverLook.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

namespace {

using Look = MakeoverLook;

// Puts the UIParticle and its ParticleSystem on the same object and returns the former, which is
// what DollEffectUI is wired with.
engine::UIParticle& Effect(const char* name, engine::Transform& parent) {
    engine::RectTransform& rect = Widgets::Rect(name, parent, Look::DollFxBox);
    auto& particle = rect.GetGameObject().AddComponent<engine::UIParticle>();
    rect.GetGameObject().AddComponent<engine::ParticleSystem>();
    return particle;
}

}  // namespace

MixAndMatchDollSelfCare& MakeoverDoll::Make(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = Widgets::Rect(name, parent, Look::DollBox);
    auto& graphic = rect.GetGameObject().AddComponent<engine::SkeletonGraphic>();
    // Set before Initialize, so the idle animation is already chosen when the skeleton is
    // initialized.
    graphic.startingAnimation = IdleAnimation;
    graphic.Initialize(SkeletonPath);
    auto& doll = rect.GetGameObject().AddComponent<MixAndMatchDollSelfCare>();
    // This doll is drawn by a SkeletonGraphic, so the skeletonAnimation reference is left empty.
    doll.Wire({.skeletonAnimation = {}, .skeletonGraphic = &graphic});
    return doll;
}

MakeoverDoll::Parts MakeoverDoll::Build(engine::Transform& canvas) {
    Parts parts;
    engine::Engine& engine = canvas.GetEngine();
    parts.controller = &engine.CreateObject("SelfCareDollController").AddComponent<SelfCareDollController>();
    engine::RectTransform& home = Widgets::Rect("DollParent", canvas, Look::DollParentBox);
    engine::RectTransform& top = Widgets::Rect("TopPoint", canvas, Look::TopPointBox);
    engine::RectTransform& bottom = Widgets::Rect("BottomPoint", canvas, Look::BottomPointBox);
    parts.doll = &Make("Doll", home);
    engine::GameObject& dollObject = parts.doll->GetGameObject();
    parts.adjuster = &dollObject.AddComponent<DollScaleAdjuster>();
    parts.zoomers = &engine.CreateObject("DollZoomers").AddComponent<DollZoomers>();
    // The zoomer targets the doll's own transform, not DollParent, so the three anchors stay put
    // while the doll moves between them.
    parts.zoomers->Wire({.target = &dollObject.GetTransform(), .topPoint = &top, .bottomPoint = &bottom, .parent = &home});
    // A child of the canvas and not of the doll, so zooming the doll does not carry or scale the
    // effects.
    engine::RectTransform& fx = Widgets::Rect("DollEffectUI", canvas, {{0, 180}, {10, 10}});
    parts.effects = &fx.GetGameObject().AddComponent<DollEffectUI>();
    engine::UIParticle& fxSwitchOutFit = Effect("FxSwitchOutFit", fx);
    parts.effects->Wire({.fxSwitchOutFit = &fxSwitchOutFit, .fxPose = &Effect("FxPose", fx)});
    parts.controller->Wire({.mixAndMatchDoll = parts.doll,
                            .dollEffectUI = parts.effects,
                            .dollZoomers = parts.zoomers,
                            .skeletonAnimation = dollObject.GetComponent<engine::SkeletonGraphic>(),
                            .idleAnim = IdleAnimation});
    return parts;
}

}  // namespace SelfCare
