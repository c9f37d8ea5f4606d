/*
 * Each reader looks up the current engine's clock on every call and stores nothing, so the values
 * follow whichever engine is current. The float readers of total time lose precision as it grows;
 * the Exact ones return a double.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const Clock& Now() { return Engine::Current().GetClock(); }
}  // namespace

float Time::GameTime() { return static_cast<float>(Now().gameTime); }
double Time::GameTimeExact() { return Now().gameTime; }
float Time::DeltaTime() { return Now().deltaTime; }
float Time::UnscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::UnscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(Now().realTime); }
double Time::RealtimeExact() { return Now().realTime; }
long Time::FrameCount() { return Now().frameCount; }
float Time::TimeScale() { return Now().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Current().MutableClock().timeScale = std::max(0.0f, scale); }

}  // namespace engine
