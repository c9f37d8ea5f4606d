/*
 * Gathers the particle systems afresh on every call and forwards playing, stopping and drawing to
 * them one by one. The canvas version of Draw turns the rectangle into target coordinates and
 * hands it to the other, which scales it and draws the systems over one shared area.
 */
#include "engine/particles/UIParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

std::vector<ParticleSystem*> UIParticle::Systems() const {
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void UIParticle::Play() {
    for (ParticleSystem* system : Systems()) system->Play(false);
}

void UIParticle::Stop() {
    for (ParticleSystem* system : Systems()) system->Stop(false);
}

bool UIParticle::IsAlive() const {
    const auto systems = Systems();
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* s) { return s->IsAlive(false); });
}

void UIParticle::Draw(UiDrawContext& context) const {
    if (const RectTransform* rect = Rect()) Draw(context.Target(), context.ToTarget(*rect));
}

void UIParticle::Draw(RenderContext& context, const engine::Rect& area) const {
    // Scaling keeps the centre: a width of 100 at scale 2 becomes 200, reaching 50 further on
    // either side.
    const engine::Rect scaled{area.Center().x - area.width * scale * 0.5f, area.Center().y - area.height * scale * 0.5f,
                      area.width * scale, area.height * scale};
    for (const ParticleSystem* system : Systems()) {
        if (system->GetGameObject().ActiveInHierarchy()) system->Draw(context, scaled);
    }
}

}  // namespace engine
