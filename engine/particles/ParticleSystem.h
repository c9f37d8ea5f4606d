#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleRecord.h"
#include "engine/render/SceneDrawable.h"

namespace engine {

class RenderContext;

// A particle effect without art: it emits for its duration (or endlessly when looping), each particle
// lives startLifetime seconds on the engine clock, and it stays alive while emitting or while any
// particle lives. Every play, stop, clear and emit is recorded.
class ParticleSystem : public Component, public SceneDrawable {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;  // particles emitted at each start
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    Color startColor = Color::White();
    // How far the particles spread in the scene, in world units around the object.
    Vector2 spread{2.0f, 2.0f};

    // Starts emitting from the beginning (nothing when already emitting); children too.
    void Play(bool withChildren = true);
    // Stops emitting; living particles fade out unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds since the last start.
    float Time() const { return time_; }
    const std::vector<ParticleRecord>& History() const { return history_; }
    int PlayCount() const;

    void OnEnable() override;
    void Update() override;
    // The living particles as small pictures named after the effect's object, spread over the area.
    void Draw(RenderContext& context, const Rect& area) const;
    void DrawScene(RenderContext& context, const SceneView& view) override;

private:
    std::vector<ParticleSystem*> Children() const;
    void Record(ParticleAction action, int count = 0);
    void Spawn(int count);

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f;
    std::vector<float> ages_;
    std::vector<ParticleRecord> history_;
};

}  // namespace engine
