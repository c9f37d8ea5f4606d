#pragma once

namespace engine {

// The current engine's clock, as of the current frame.
class Time {
public:
    // Scaled game time since start; stands still while the time scale is 0.
    static float GameTime();
    static double GameTimeExact();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static double RealtimeExact();
    static long FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
