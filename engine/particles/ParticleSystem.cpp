/*
 * Simulates particles as a list of ages and draws them as a spiral that widens and fades with age.
 * Play, Stop and Emit change the emitting and playing state, Update ages, removes and spawns, and
 * Draw derives place and opacity from index and age alone. A system may be playing without
 * emitting, while its last particles live out their time.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneView.h"

namespace engine {
namespace {

constexpr float kParticleSize = 8.0f;
constexpr float kGoldenAngle = 2.39996f;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    auto all = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    // The search also returns this system; left in, it would be recorded twice by Clear.
    std::erase(all, this);
    return all;
}

void ParticleSystem::Record(ParticleAction action, int count) {
    const Clock& clock = GetEngine().GetClock();
    history_.push_back({action, count, clock.gameTime, clock.frameCount});
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* child : Children()) child->Play(false);
    }
    if (emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
    Record(ParticleAction::Play);
    Spawn(burstCount);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (ParticleSystem* child : Children()) child->Stop(false, clear);
    }
    const bool was = playing_;
    emitting_ = false;
    if (clear) ages_.clear();
    // Without clear, living particles keep the system playing so that Update goes on ageing them.
    playing_ = !ages_.empty();
    if (was) Record(ParticleAction::Stop);
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* child : Children()) child->Clear(false);
    }
    ages_.clear();
    // Clearing does not end emission: an emitting system plays on with no particles.
    playing_ = emitting_;
    Record(ParticleAction::Clear);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Record(ParticleAction::Emit, count);
    Spawn(count);
    // Emitted particles keep a stopped system alive until they die.
    if (!ages_.empty()) playing_ = true;
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond maxParticles are dropped, not queued: with 1000 allowed and 995 alive, a
    // count of 10 adds 5.
    const int room = std::max(0, maxParticles - ParticleCount());
    ages_.insert(ages_.end(), static_cast<std::size_t>(std::min(count, room)), 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !ages_.empty()) return true;
    if (!withChildren) return false;
    const auto children = Children();
    return std::any_of(children.begin(), children.end(), [](const ParticleSystem* c) { return c->IsAlive(false); });
}

int ParticleSystem::PlayCount() const {
    return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                          [](const ParticleRecord& r) { return r.action == ParticleAction::Play; }));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    MarkChanged();
    const Clock& clock = GetEngine().GetClock();
    const float dt = useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    // Ageing comes before spawning, so particles added in this step still have age zero when it
    // ends.
    for (float& age : ages_) age += dt;
    std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
    if (emitting_) {
        const float before = time_;
        time_ += dt;
        // A system that does not loop emits only for the part of the step inside duration: with
        // duration 1, time 0.9 and dt 0.25, that is 0.1 seconds.
        const float emitting = loop ? dt : std::max(0.0f, std::min(time_, duration) - before);
        pending_ += emitting * rateOverTime;
        const int whole = static_cast<int>(std::floor(pending_));
        // The fraction carries over to the next step, or low rates would never emit: rate 10 over
        // 0.25 seconds gives 2.5, so 2 spawn and 0.5 waits.
        pending_ -= static_cast<float>(whole);
        Spawn(whole);
        if (!loop && time_ >= duration) emitting_ = false;
    }
    playing_ = emitting_ || !ages_.empty();
}

void ParticleSystem::Draw(RenderContext& context, const Rect& area) const {
    const auto centre = area.Center();
    const float reach = std::min(area.width, area.height) * 0.5f;
    for (std::size_t i = 0; i < ages_.size(); ++i) {
        // The 1e-3 minimum avoids dividing by a zero lifetime. At half its lifetime a particle is
        // halfway to the edge with half the start opacity.
        const float share = std::clamp(ages_[i] / std::max(startLifetime, 1e-3f), 0.0f, 1.0f);
        const float angle = static_cast<float>(i) * kGoldenAngle;
        const float distance = reach * share;
        const Rect spot{centre.x + std::cos(angle) * distance - kParticleSize * 0.5f,
                        centre.y + std::sin(angle) * distance - kParticleSize * 0.5f, kParticleSize, kParticleSize};
        context.DrawPicture(GetGameObject().Name(), spot, startColor.WithAlpha(startColor.a * (1.0f - share)));
    }
}

}  // namespace engine

namespace engine {

void ParticleSystem::DrawScene(RenderContext& context, const SceneView& view) {
    if (ages_.empty()) return;
    const Vector3 position = GetTransform().Position();
    const auto centre = view.WorldToPixel(position);
    if (!centre) return;
    const float unit = view.PixelsPerUnitAt(position);
    // With a spread of 2 by 2 and 50 pixels per unit the area is 100 by 100, so particles travel
    // up to 50 pixels from the centre.
    const float width = spread.x * unit;
    const float height = spread.y * unit;
    Draw(context, {centre->x - width * 0.5f, centre->y - height * 0.5f, width, height});
}

}  // namespace engine
